/*
 * Vector helpers: a projection onto a segment, clamped to its ends, and a random draw from a
 * range.
 */
#include "toolkit/extensions/VectorExtensions.h"

#include "engine/core/Random.h"

namespace zorn::extensions {

engine::Vector3 VectorExtensions::ClosestPointOnLine(const engine::Vector3& point, const engine::Vector3& a,
                                                     const engine::Vector3& b) {
    const engine::Vector3 direction = (b - a).Normalized();
    const float length = engine::Vector3::Distance(a, b);
    // Distance along the segment from a: for a at 0, b at (10, 0, 0) and the point (4, 3, 0) it is
    // 4, giving (4, 0, 0).
    const float t = engine::Vector3::Dot(direction, point - a);
    if (t <= 0.0f) {
        return a;
    }
    if (t >= length) {
        return b;
    }
    return a + direction * t;
}

float VectorExtensions::RandomBetween(const engine::Vector2& range) {
    return engine::Random::Range(range.x, range.y);
}

} // namespace zorn::extensions
