/*
 * Connects a house anchor to its pin: it stores the owner's click action, picks the pin component
 * from the copy and runs the action on a click.
 */
#include "game/maps/home/buttons/MapButtonAnchorBase.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace stowly::home {

void MapButtonAnchorCore::Describe(engine::TypeBuilder<MapButtonAnchorCore>& type) {
    type.Base<maps::PinAnchorBase>();
}

void MapButtonAnchorCore::Initialize(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface,
                                     std::function<void()> onClick) {
    _onClick = std::move(onClick);
    Attach(mapCamera, canvas, surface);
}

// Accepting only a MapButtonBase is what makes the static_cast in ButtonBase valid.
maps::PinButtonBase* MapButtonAnchorCore::FindPin(engine::SceneObject& copy) const {
    return copy.GetComponent<MapButtonBase>();
}

void MapButtonAnchorCore::HandlePinClick() {
    // An empty action is allowed; the base handling still follows.
    if (_onClick) {
        _onClick();
    }
    PinAnchorBase::HandlePinClick();
}

} // namespace stowly::home
