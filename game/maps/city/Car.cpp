/*
 * Converts between a car's local position and its anchor point, and turns the model to its
 * direction of travel. Rotation does not enter the anchor offset, so position and direction can be
 * set in either order.
 */
#include "game/maps/city/Car.h"

#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace stowly::city {

void Car::Describe(engine::TypeBuilder<Car>& type) {
    type.Field("_anchor", &Car::_anchor);
    type.Field("_forwardVector", &Car::_forwardVector);
}

engine::Vector3 Car::AnchoredPosition() const {
    const engine::Transform& transform = GetTransform();
    return transform.LocalPosition() + engine::Vector3::Scale(_anchor, transform.LocalScale());
}

void Car::SetAnchoredPosition(const engine::Vector3& value) {
    engine::Transform& transform = GetTransform();
    // With anchor (0, 0, 1), scale 2 and value (10, 0, 0), the car moves to (10, 0, -2).
    transform.SetLocalPosition(value - engine::Vector3::Scale(_anchor, transform.LocalScale()));
}

void Car::SetDirection(const engine::Vector3& direction) {
    _direction = direction;
    GetTransform().SetLocalRotation(engine::Quaternion::FromToRotation(_forwardVector, direction));
}

} // namespace stowly::city
