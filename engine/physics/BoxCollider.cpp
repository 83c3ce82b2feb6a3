/*
 * Stores a box's centre and full size and packs them into a `ColliderShape` on request. Both
 * setters end in `ShapeChanged`, which has the physics world take up the new values.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &BoxCollider::Center, &BoxCollider::SetCenter);
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.center = _center;
    shape.size = _size;
    return shape;
}

} // namespace engine
