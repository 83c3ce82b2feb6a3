#pragma once

#include "engine/core/math/Vector3.h"

namespace zorn {

/// Random vectors from the engine's global stream; every float draw may give either end.
class Random {
public:
    Random() = delete;

    /// x, y and z drawn independently between the matching components of `from` and `to`, in that order.
    static engine::Vector3 Vector3(const engine::Vector3& from, const engine::Vector3& to);
    /// One draw between `min` and `max` for all three components when `sameForAllAxes`, else three (x, y, z).
    static engine::Vector3 Vector3(float min, float max, bool sameForAllAxes);
};

} // namespace zorn
