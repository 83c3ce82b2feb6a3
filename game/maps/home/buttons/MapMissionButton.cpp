/*
 * Drives one shortcut button: SetMapObject fills in the name and icon, and a click is passed on
 * with the object held at that moment. Show and Hide both begin by killing the tweens under this
 * component's id, then either jump to the end state or start a pop. Hide takes input away before
 * it starts, while an animated Show gives it back only once the pop completes.
 */
#include "game/maps/home/buttons/MapMissionButton.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/maps/common/ButtonPop.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/buttons/MapObjectButtonAnchor.h"
#include "ui/controls/QuillButton.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly::home {

void MapMissionButton::Describe(engine::TypeBuilder<MapMissionButton>& type) {
    type.Field("_button", &MapMissionButton::_button);
    type.Field("_canvasGroup", &MapMissionButton::_canvasGroup);
    type.Field("_text", &MapMissionButton::_text);
    type.Field("_icon", &MapMissionButton::_icon);
}

void MapMissionButton::HandleCreated() {
    if (_button) {
        // The object is read at click time, so this one subscription stays right after each
        // SetMapObject; before the first one, listeners receive null.
        _button->OnClick.Subscribe(*this, [this] { Click.Raise(_mapObject.Get()); });
    }
}

void MapMissionButton::HandleDestroyed() {
    _mapObject = {};
    engine::Tweens::Kill(engine::TweenId(this));
}

bool MapMissionButton::Interactable() const {
    return _canvasGroup && _canvasGroup->Interactable();
}

void MapMissionButton::SetInteractable(bool interactable) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(interactable);
    }
}

void MapMissionButton::SetMapObject(MapObject* mapObject) {
    if (mapObject == nullptr || mapObject == _mapObject.Get()) {
        return;
    }
    _mapObject = engine::Ref<MapObject>(mapObject);
    if (_text) {
        _text->SetKey(mapObject->NameKey());
    }
    if (_icon && mapObject->ButtonAnchor() != nullptr) {
        // The image is handed a raw pointer, so the member keeps shared ownership of the sprite
        // while it is on display. The native size is applied after the sprite because it depends
        // on it.
        _iconSprite = mapObject->ButtonAnchor()->DefaultIcon();
        _icon->SetSprite(_iconSprite.get());
        _icon->SetNativeSize();
    }
}

void MapMissionButton::Show(bool animate) {
    engine::Tweens::Kill(engine::TweenId(this));
    GetSceneObject().SetActive(true);
    if (!animate) {
        GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        SetInteractable(true);
        return;
    }
    engine::Ref<MapMissionButton> self(*this);
    // The callback may run after the button is gone, hence the check on the reference.
    maps::ButtonPop::In(*this).OnComplete([self] {
        if (self) {
            self->SetInteractable(true);
        }
    });
}

void MapMissionButton::Hide(bool animate) {
    engine::Tweens::Kill(engine::TweenId(this));
    SetInteractable(false);
    if (!animate) {
        GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        GetSceneObject().SetActive(false);
        return;
    }
    maps::ButtonPop::Out(*this);
}

} // namespace stowly::home
