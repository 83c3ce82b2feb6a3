/*
 * Keeps a sphere's centre and radius as they were set and hands them out unscaled as a
 * ColliderShape; each setter stores its value before calling ShapeChanged, so that a Shape call
 * made from there sees it.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &SphereCollider::Center, &SphereCollider::SetCenter);
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Sphere;
    shape.center = _center;
    // A negative radius passes through here and becomes 0 in ShapeGeometry::Scale.
    shape.radius = _radius;
    return shape;
}

} // namespace engine
