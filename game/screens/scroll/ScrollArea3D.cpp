/*
 * Drags and scales the object itself under a camera that this code leaves in place. Screen points
 * are mapped onto a horizontal plane through the object, so dragging keeps its height.
 */
#include "game/screens/scroll/ScrollArea3D.h"

#include "engine/core/math/Plane.h"
#include "engine/core/math/Ray.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace stowly {

void ScrollArea3D::Describe(engine::TypeBuilder<ScrollArea3D>& type) {
    type.Base<ScrollArea>();
    type.Field("_camera", &ScrollArea3D::_camera);
}

engine::Vector3 ScrollArea3D::FocusPointImpl() const {
    return GetTransform().Position();
}

void ScrollArea3D::SetFocusPointImpl(const engine::Vector3& point) {
    GetTransform().SetPosition(point);
}

float ScrollArea3D::ZoomImpl() const {
    return GetTransform().LocalScale().x;
}

void ScrollArea3D::SetZoomImpl(float zoom) {
    GetTransform().SetLocalScale(engine::Vector3(zoom, zoom, zoom));
}

// The plane is rebuilt on each call and so follows the object if its height changes. With no
// camera each point maps to the origin; the base's offset then cancels out, and a drag at constant
// zoom leaves the object where it is.
engine::Vector3 ScrollArea3D::ScreenPointToScroll(const engine::Vector2& point) const {
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return engine::Vector3::Zero();
    }
    const engine::Plane plane(engine::Vector3::Up(), GetTransform().Position());
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(point.x, point.y, 0.0f));
    float enter = 0.0f;
    return plane.Raycast(ray, enter) ? ray.GetPoint(enter) : engine::Vector3::Zero();
}

} // namespace stowly
