#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

/// An axis-aligned box given by its centre and its half size (`extents`, never negative). The default is the empty
/// box at the origin, which encloses only that point.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    /// The box from `min` to `max`; a corner given in the wrong order is taken as an empty extent on that axis.
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        const Vector3 fixedMax{max.x < min.x ? min.x : max.x, max.y < min.y ? min.y : max.y,
                               max.z < min.z ? min.z : max.z};
        return Bounds((min + fixedMax) * 0.5f, fixedMax - min);
    }

    /// Grows the box just enough to hold `point`.
    constexpr void Encapsulate(const Vector3& point) {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        *this = FromMinMax(
            {point.x < lo.x ? point.x : lo.x, point.y < lo.y ? point.y : lo.y, point.z < lo.z ? point.z : lo.z},
            {point.x > hi.x ? point.x : hi.x, point.y > hi.y ? point.y : hi.y, point.z > hi.z ? point.z : hi.z});
    }

    /// Grows the box just enough to hold `other`.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }

    /// True when `point` lies inside or on the surface.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
};

} // namespace engine
