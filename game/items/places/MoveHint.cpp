/*
 * Keeps a marker over one linked item by placing it when shown and again on each late update. It
 * has no timer or tap handling, so it stays until hidden or until the item link no longer holds.
 */
#include "game/items/places/MoveHint.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/cameras/RoomCamera.h"
#include "game/items/Stuff.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/ItemMarker.h"
#include "game/level/Level.h"

namespace stowly {

void MoveHint::Describe(engine::TypeBuilder<MoveHint>& type) {
    type.Field("_image", &MoveHint::_image);
    type.Field("_canvas", &MoveHint::_canvas);
}

void MoveHint::ShowForStuff(Stuff& stuff, engine::Canvas& canvas) {
    Level* level = Level::Current();
    const RoomCamera* roomCamera = level != nullptr ? level->GetRoomCamera() : nullptr;
    // There is no fallback to the main camera: without a room camera the ref is null and placement
    // leaves the marker's position untouched.
    _camera = engine::Ref<engine::Camera>(roomCamera != nullptr ? roomCamera->RealCamera() : nullptr);
    _linkedStuff = engine::Ref<Stuff>(&stuff);
    _canvas = engine::Ref<engine::Canvas>(&canvas);
    GetSceneObject().SetActive(true);
    Place();
}

void MoveHint::Hide() {
    // Dropping the link ends the following and makes the shown test false, even if the object is
    // activated again by other means.
    _linkedStuff = {};
    GetSceneObject().SetActive(false);
}

bool MoveHint::IsShown() const {
    return _linkedStuff && GetSceneObject().ActiveInHierarchy();
}

void MoveHint::HandleLateUpdate() {
    if (_linkedStuff) {
        Place();
    }
}

void MoveHint::Place() {
    PlaceMarkerAboveItem(_image.Get(), _linkedStuff.Get(), _camera.Get(), _canvas.Get(), HeightAboveItem);
}

} // namespace stowly
