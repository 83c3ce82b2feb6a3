/*
 * Fills an order pin with what its anchor hands over: a name key, a face sprite and a star count.
 * Each setter tolerates unbound references, so a pin may lack some of these parts. Name and face
 * are stored before the references are checked, so the getters return them even when nothing can
 * display them.
 */
#include "game/maps/city/MapObjectButton.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly::city {

void MapObjectButton::Describe(engine::TypeBuilder<MapObjectButton>& type) {
    type.Base<MapButtonBase>();
    type.Field("_buttonBackground", &MapObjectButton::_buttonBackground);
    type.Field("_iconBackground", &MapObjectButton::_iconBackground);
    type.Field("_icon", &MapObjectButton::_icon);
    type.Field("_stars", &MapObjectButton::_stars);
    type.Field("_nameControl", &MapObjectButton::_nameControl);
    type.Field("_name", &MapObjectButton::_name);
    type.Field("_nameBackground", &MapObjectButton::_nameBackground);
    type.Field("_nameOutline", &MapObjectButton::_nameOutline);
}

void MapObjectButton::SetCustomerName(const std::string& key) {
    _customerName = key;
    if (_name) {
        _name->SetKey(key);
    }
    if (_nameControl) {
        _nameControl->SetActive(!key.empty());
    }
}

void MapObjectButton::SetCustomerIcon(std::shared_ptr<const engine::Sprite> sprite) {
    // The image below gets only a plain pointer, so this member holds the pin's share in the
    // sprite's ownership.
    _customerIcon = std::move(sprite);
    if (engine::Image* icon = _icon.Get()) {
        icon->SetSprite(_customerIcon.get());
        icon->GetSceneObject().SetActive(_customerIcon != nullptr);
    }
}

void MapObjectButton::ShowStars(int count) {
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (engine::Image* star = _stars[i].Get()) {
            // With three stars and a count of 2, stars 0 and 1 show and star 2 hides. The signed
            // cast makes a negative count hide them all.
            star->GetSceneObject().SetActive(static_cast<int>(i) < count);
        }
    }
}

} // namespace stowly::city
