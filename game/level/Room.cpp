/*
 * Measures a room once, when it is created, and gathers its shelves and boxes in the same pass.
 * The measured box is then fixed: the camera projection works from the stored copy and does not
 * look at the collider again. That projection flattens the eight corners onto the camera's near
 * plane and measures them along the camera's right and up axes.
 */
#include "game/level/Room.h"

#include <array>

#include "engine/core/math/Plane.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/items/places/GridShelf.h"
#include "game/level/boxes/Box.h"
#include "game/records/GameSettings.h"

namespace stowly {
namespace {

float SignOf(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

// The length of `d` along `axis`, signed by the side of `axis` it lies on.
float SignedAlong(const engine::Vector3& d, const engine::Vector3& axis) {
    // The projected length carries no sign, so the dot product gives it back: corners left of or
    // below the centre come out negative.
    return engine::Vector3::Project(d, axis).Magnitude() * SignOf(engine::Vector3::Dot(d, axis));
}

bool BannerShown() {
    const auto settings = GameSettings::Instance();
    return settings != nullptr && settings->EnableBanner();
}

} // namespace

void Room::Describe(engine::TypeBuilder<Room>& type) {
    type.Field("Icon", &Room::Icon);
}

const std::string& Room::RoomID() const {
    return GetSceneObject().Name();
}

void Room::HandleCreated() {
    MeasureBounds();
    std::vector<GridShelf*> shelves;
    GetComponentsInChildren(shelves, false);
    _gridShelves.assign(shelves.begin(), shelves.end());
    std::vector<Box*> boxes;
    GetComponentsInChildren(boxes, false);
    _boxes.assign(boxes.begin(), boxes.end());
}

void Room::MeasureBounds() {
    if (auto* collider = GetComponent<engine::BoxCollider>()) {
        // The collider only measures the room; it must not catch rays or overlaps in play.
        collider->SetEnabled(true);
        _bounds = collider->GetBounds();
        collider->SetEnabled(false);
    } else {
        _bounds = engine::Bounds(GetTransform().Position(), engine::Vector3::One() * DefaultRoomSize);
    }
    engine::Vector3 size = _bounds.Size();
    // A room without a collider ends up 10 x 12 x 10, or 10 x 15 x 10 with a banner. The banner is
    // asked about only here, so one switched on later does not change the box.
    size.y += ExtraHeight + (BannerShown() ? BannerExtraHeight : 0.0f);
    _bounds.SetSize(size);
}

engine::Bounds Room::GetRoomBoundsOnCameraPlane(const engine::Camera& cam, engine::Vector3& roomBBWorldCenter) const {
    const engine::Transform& view = cam.GetTransform();
    const engine::Vector3 forward = view.Forward();
    const engine::Plane plane(forward, view.Position() + forward * cam.NearClipPlane());
    const engine::Vector3 min = _bounds.Min();
    const engine::Vector3 max = _bounds.Max();
    const std::array<engine::Vector3, 8> corners = {
        engine::Vector3{min.x, min.y, min.z}, engine::Vector3{max.x, max.y, max.z},
        engine::Vector3{min.x, min.y, max.z}, engine::Vector3{min.x, max.y, min.z},
        engine::Vector3{max.x, min.y, min.z}, engine::Vector3{min.x, max.y, max.z},
        engine::Vector3{max.x, min.y, max.z}, engine::Vector3{max.x, max.y, min.z},
    };
    roomBBWorldCenter = _bounds.Center();
    const engine::Vector3 center = plane.ClosestPointOnPlane(roomBBWorldCenter);
    // Starts as a point at the origin because the corners are added as offsets from the projected
    // centre. They lie in opposite pairs around it, so the box grows evenly and can be moved to
    // the real centre at the end with its half-widths intact.
    engine::Bounds onPlane(engine::Vector3::Zero(), engine::Vector3::Zero());
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 d = plane.ClosestPointOnPlane(corner) - center;
        onPlane.Encapsulate({SignedAlong(d, view.Right()), SignedAlong(d, view.Up()), 0.0f});
    }
    onPlane.SetCenter(center);
    return onPlane;
}

} // namespace stowly
