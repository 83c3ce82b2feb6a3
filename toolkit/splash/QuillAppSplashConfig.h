#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class ISprite;
}

namespace quillora {

class QuillAppSplash;

/// What the splash controller shows and for how long at least. Filled by start-up; read by the controller and its
/// views.
class QuillAppSplashConfig {
public:
    static constexpr float DefaultMinDuration = 1.2f;

    /// A splash view to use: one in a loaded scene is used as it is, one outside the loaded scenes is cloned.
    engine::Ref<QuillAppSplash> ReferenceToSplash;
    /// A template path of a splash view to clone; empty for none.
    std::string PathToSplashResource;
    /// The picture of the default view; null for none.
    std::shared_ptr<const engine::ISprite> Sprite;
    /// Seconds between the show and the start of the fade, at least.
    float MinDuration = DefaultMinDuration;

    /// Whether a picture is set, so that the default view has something to show.
    bool CanUseDefaultSplash() const { return Sprite != nullptr; }
};

} // namespace quillora
