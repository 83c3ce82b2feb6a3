#pragma once

#include <memory>

#include "engine/core/math/Vector2.h"
#include "game/tutorials/framework/TutorialShade.h"

namespace stowly {

/// Shortcuts that build a shade binding and show the shade with it; margin and padding stay at the image's own
/// values and the shade animates.
class TutorialShadeExtensions {
public:
    TutorialShadeExtensions() = delete;

    static void ShowBindedToRectTransform(TutorialShade& tutorial,
                                          std::shared_ptr<TutorialShade::BindToRectTransform> parameters);
    static void ShowBindedToRectTransform(TutorialShade& tutorial, engine::RectTransform* target, float delay);
    static void ShowBindedToRectTransform(TutorialShade& tutorial, engine::RectTransform* target, bool tracking,
                                          float delay);
    /// A plain transform is taken as its object's rect transform; none when it has none.
    static void ShowBindedToRectTransform(TutorialShade& tutorial, engine::Transform* target, float delay);
    static void ShowBindedToRectTransform(TutorialShade& tutorial, engine::Transform* target, bool tracking,
                                          float delay);
    static void ShowBindedToTransform(TutorialShade& tutorial,
                                      std::shared_ptr<TutorialShade::BindToTransform> parameters);
    static void ShowBindedToTransform(TutorialShade& tutorial, engine::Transform* target, const engine::Vector2& size,
                                      float delay);
    static void ShowBindedToTransform(TutorialShade& tutorial, engine::Transform* target, const engine::Vector2& size,
                                      bool tracking, float delay);
};

} // namespace stowly
