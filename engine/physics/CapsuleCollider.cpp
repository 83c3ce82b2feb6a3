/*
 * Holds a capsule's centre, radius, height and axis and hands them out together as a
 * `ColliderShape`. Each setter stores its value and then calls `ShapeChanged`, so that the physics
 * world learns of the new shape.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void DescribeEnum(EnumBuilder<CapsuleDirection>& type) {
    type.Value("X", CapsuleDirection::X).Value("Y", CapsuleDirection::Y).Value("Z", CapsuleDirection::Z);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter);
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    type.Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

// Values go out as they were set: a negative radius or height is not corrected here, so code that
// reads the shape has to deal with it. Members of other kinds keep their defaults.
ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Capsule;
    shape.center = _center;
    shape.radius = _radius;
    shape.height = _height;
    shape.direction = _direction;
    return shape;
}

} // namespace engine
