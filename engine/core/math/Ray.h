#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

/// A half-line from `Origin` along a unit `Direction`. A zero direction stays zero, and the ray then hits nothing.
class Ray {
public:
    constexpr Ray() = default;
    /// `direction` is normalised.
    Ray(const Vector3& origin, const Vector3& direction) : _origin(origin), _direction(direction.Normalized()) {}

    constexpr const Vector3& Origin() const { return _origin; }
    constexpr void SetOrigin(const Vector3& origin) { _origin = origin; }
    constexpr const Vector3& Direction() const { return _direction; }
    /// Normalises `direction`.
    void SetDirection(const Vector3& direction) { _direction = direction.Normalized(); }

    /// The point `distance` units along the ray (behind the origin for negative distances).
    constexpr Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    Vector3 _origin;
    Vector3 _direction = Vector3::Forward();
};

} // namespace engine
