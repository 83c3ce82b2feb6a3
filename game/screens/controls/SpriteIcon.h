#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class ISprite;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Puts a drawing from the sprites folder on an interface image when created, whole and with its aspect kept:
/// the icons of buttons, counters and panels. The sprite library keeps the raster for the run. Main thread only.
class SpriteIcon final : public engine::Component {
public:
    static constexpr int DefaultPixelHeight = 128;

    /// Stored under "_image" (this object's image when unset), "_sprite" (a path under assets/sprites without
    /// extension, such as "icons/pause") and "_pixelHeight".
    static void Describe(engine::TypeBuilder<SpriteIcon>& type);

    const std::string& SpritePath() const { return _sprite; }

protected:
    void HandleCreated() override;

private:
    engine::Ref<engine::Image> _image;
    std::string _sprite;
    int _pixelHeight = DefaultPixelHeight;
};

} // namespace stowly
