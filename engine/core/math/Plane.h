#pragma once

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// An infinite plane: the points p with Dot(Normal, p) + Distance == 0. The normal is of unit length and points to
/// the positive side.
class Plane {
public:
    constexpr Plane() = default;
    /// The plane through `point` facing `normal` (normalised).
    Plane(const Vector3& normal, const Vector3& point)
        : _normal(normal.Normalized()), _distance(-Vector3::Dot(_normal, point)) {}
    /// The plane with the given normal (normalised) at signed `distance` from the origin along the opposite side.
    Plane(const Vector3& normal, float distance) : _normal(normal.Normalized()), _distance(distance) {}
    /// The plane through three points; its normal is Cross(b - a, c - a), normalised.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    constexpr const Vector3& Normal() const { return _normal; }
    /// The plane's offset: Dot(Normal, p) + Distance is the signed distance of p.
    constexpr float Distance() const { return _distance; }

    /// Signed: positive on the side the normal faces.
    constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(_normal, point) + _distance; }
    /// True on the side the normal faces (a point on the plane is not).
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - _normal * GetDistanceToPoint(point);
    }
    /// The same plane facing the other way.
    constexpr Plane Flipped() const { return Plane(-_normal, -_distance, Raw{}); }

    /// True when the ray meets the plane ahead of its origin, with `enter` the distance along it. A ray parallel to
    /// the plane gives false and `enter` 0; a plane behind the ray gives false and a negative `enter`.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    struct Raw {};
    constexpr Plane(const Vector3& unitNormal, float distance, Raw) : _normal(unitNormal), _distance(distance) {}

    Vector3 _normal = Vector3::Up();
    float _distance = 0.0f;
};

} // namespace engine
