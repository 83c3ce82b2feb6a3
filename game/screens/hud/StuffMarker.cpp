/*
 * Keeps an image above a linked item by converting a world point to the screen and then onto the
 * canvas. Derived classes call Link and Unlink and supply the height; Link gathers what Place
 * needs, and HandleLateUpdate repeats Place while the link holds.
 */
#include "game/screens/hud/StuffMarker.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/cameras/RoomCamera.h"
#include "game/items/Stuff.h"
#include "game/level/Level.h"

namespace stowly {

void StuffMarker::Describe(engine::TypeBuilder<StuffMarker>& type) {
    type.Field("_image", &StuffMarker::_image);
}

bool StuffMarker::IsShown() const {
    // A marker under an inactive parent reports false although its link remains.
    return _linkedStuff && GetSceneObject().ActiveInHierarchy();
}

void StuffMarker::Link(Stuff& stuff, engine::Canvas& canvas) {
    Level* level = Level::Current();
    RoomCamera* roomCamera = level != nullptr ? level->GetRoomCamera() : nullptr;
    // The camera is taken once per link, so a marker must be linked again to follow another
    // level's camera. Without a level or room camera the reference is empty and Place does
    // nothing.
    _camera = engine::Ref<engine::Camera>(roomCamera != nullptr ? roomCamera->RealCamera() : nullptr);
    _linkedStuff = engine::Ref<Stuff>(stuff);
    _canvas = engine::Ref<engine::Canvas>(canvas);
    GetSceneObject().SetActive(true);
    // Placed at once, so the marker doesn't show at its old position until the next late update.
    Place();
}

void StuffMarker::Unlink() {
    _linkedStuff = {};
    GetSceneObject().SetActive(false);
}

void StuffMarker::HandleLateUpdate() {
    if (_linkedStuff) {
        Place();
    }
}

void StuffMarker::Place() {
    Stuff* stuff = _linkedStuff.Get();
    engine::RectTransform* surface = _canvas ? _canvas->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* rect = _image ? _image->GetComponent<engine::RectTransform>() : nullptr;
    if (stuff == nullptr || !_camera || surface == nullptr || rect == nullptr) {
        return;
    }
    const engine::Bounds bounds = stuff->GetVisibleBounds();
    // For bounds centred at y = 2 with a half height of 0.5 and a marker height of 0.3, the point
    // lies at y = 2.8.
    const engine::Vector3 above =
        bounds.Center() + engine::Vector3(0.0f, bounds.Extents().y + HeightAboveStuff(), 0.0f);
    const engine::Vector3 screen = _camera->WorldToScreenPoint(above);
    engine::Vector2 local;
    // A point behind the camera has a negative z and would project to a misleading spot, so the
    // image then keeps its last position.
    if (screen.z >= 0.0f &&
        engine::RectTransform::ScreenPointToLocalPoint(*surface, {screen.x, screen.y}, _canvas->EventCamera(), local)) {
        rect->GetTransform().SetPosition(surface->GetTransform().TransformPoint({local.x, local.y, 0.0f}));
    }
}

} // namespace stowly
