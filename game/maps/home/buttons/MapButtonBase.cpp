/*
 * Adds a replaceable icon to the house's map pin and keeps the shown sprite alive for as long as
 * the image uses it.
 */
#include "game/maps/home/buttons/MapButtonBase.h"

#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace stowly::home {

void MapButtonBase::Describe(engine::TypeBuilder<MapButtonBase>& type) {
    type.Base<maps::PinButtonBase>();
    type.Field("_enableIdleAnimation", &MapButtonBase::_enableIdleAnimation);
    type.Field("_icon", &MapButtonBase::_icon);
}

void MapButtonBase::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* icon = _icon.Get()) {
        icon->GetSceneObject().SetActive(sprite != nullptr);
        // The image gets a raw pointer, so _iconSprite holds the ownership. The move comes last:
        // the pointer must be read before it, and the previous sprite is let go only after the
        // image has the new one.
        icon->SetSprite(sprite.get());
        _iconSprite = std::move(sprite);
    }
}

void MapButtonBase::SetIconNativeSize() {
    if (engine::Image* icon = _icon.Get()) {
        icon->SetNativeSize();
    }
}

} // namespace stowly::home
