#pragma once

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// An axis-aligned box given by its centre and half size (extents). Extents are expected non-negative; a box of
/// zero size is a point and still contains it.
class Bounds {
public:
    constexpr Bounds() = default;
    /// `size` is the full size; the extents are half of it.
    constexpr Bounds(const Vector3& center, const Vector3& size) : _center(center), _extents(size * 0.5f) {}

    constexpr bool operator==(const Bounds&) const = default;

    constexpr const Vector3& Center() const { return _center; }
    constexpr void SetCenter(const Vector3& center) { _center = center; }
    constexpr const Vector3& Extents() const { return _extents; }
    constexpr void SetExtents(const Vector3& extents) { _extents = extents; }
    constexpr Vector3 Size() const { return _extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) { _extents = size * 0.5f; }
    constexpr Vector3 Min() const { return _center - _extents; }
    constexpr Vector3 Max() const { return _center + _extents; }
    /// Spans the two corners; each component of `min` should not exceed that of `max`.
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        _extents = (max - min) * 0.5f;
        _center = min + _extents;
    }

    /// The box spanning two corners; each component of `min` should not exceed that of `max`.
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        Bounds bounds;
        bounds.SetMinMax(min, max);
        return bounds;
    }

    /// Grows to take in `point`.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    /// Grows to take in all of `other`.
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    /// Grows the full size by `amount` on every axis (negative shrinks).
    constexpr void Expand(float amount) { _extents += Vector3(amount, amount, amount) * 0.5f; }
    /// Grows the full size by `amount` per axis.
    constexpr void Expand(const Vector3& amount) { _extents += amount * 0.5f; }

    /// Inclusive of the faces.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 min = Min();
        const Vector3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
    /// True when the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }
    /// The point of the box nearest to `point`; `point` itself when inside.
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, Min()), Max());
    }
    /// Squared distance from `point` to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& point) const { return (point - ClosestPoint(point)).SqrMagnitude(); }

    /// True when the ray meets the box; `distance` is how far along the ray it enters, 0 when it starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }

private:
    Vector3 _center;
    Vector3 _extents;
};

} // namespace engine
