#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/maps/common/PinButtonBase.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace stowly::home {

/// A pin that floats over a point of the house: a map pin (see the base) with an icon, whose idle pulse its scene
/// may switch off.
class MapButtonBase : public maps::PinButtonBase {
public:
    /// The pin's fields ("_button", "_rectTransform", "_animationRoot"), then "_enableIdleAnimation", "_icon".
    static void Describe(engine::TypeBuilder<MapButtonBase>& type);

    /// The pin's icon; hidden without a sprite.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetIconNativeSize();
    engine::Image* IconImage() const { return _icon.Get(); }

protected:
    bool IdleAnimationEnabled() const override { return _enableIdleAnimation; }

private:
    bool _enableIdleAnimation = true;
    engine::Ref<engine::Image> _icon;
    std::shared_ptr<const engine::Sprite> _iconSprite;
};

} // namespace stowly::home
