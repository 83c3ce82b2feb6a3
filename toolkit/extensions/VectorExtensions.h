#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace zorn::extensions {

/// Operations on vectors that return changed copies.
class VectorExtensions {
public:
    VectorExtensions() = delete;

    static engine::Vector3 Translate(const engine::Vector3& v, const engine::Vector3& d) { return v + d; }
    static engine::Vector3 SetX(engine::Vector3 v, float x) { return v.x = x, v; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return v.y = y, v; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { return v.z = z, v; }
    static engine::Vector2 SetX(engine::Vector2 v, float x) { return v.x = x, v; }
    static engine::Vector2 SetY(engine::Vector2 v, float y) { return v.y = y, v; }
    /// (v.x, v.y, z).
    static engine::Vector3 AddZ(const engine::Vector2& v, float z) { return {v.x, v.y, z}; }
    /// Component-wise quotient.
    static engine::Vector3 Divide(const engine::Vector3& dividend, const engine::Vector3& divisor) {
        return {dividend.x / divisor.x, dividend.y / divisor.y, dividend.z / divisor.z};
    }
    /// The point of the segment a-b nearest to `point`; `a` when a and b coincide.
    static engine::Vector3 ClosestPointOnLine(const engine::Vector3& point, const engine::Vector3& a,
                                              const engine::Vector3& b);
    /// A float draw between range.x and range.y from the engine's global stream, both ends possible.
    static float RandomBetween(const engine::Vector2& range);
};

} // namespace zorn::extensions
