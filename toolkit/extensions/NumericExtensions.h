#pragma once

#include <cmath>
#include <type_traits>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace zorn::extensions {

/// Operations on single numbers.
class NumericExtensions {
public:
    NumericExtensions() = delete;

    /// `min` when `value` compares below it, `value` when it compares at most `max`, else `max`. The minimum is
    /// tested first, and a NaN compares below everything, giving `min`.
    template <class T>
    static T Clamp(const T& value, const T& min, const T& max) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value)) {
                return min;
            }
        }
        if (value < min) {
            return min;
        }
        if (!(max < value)) {
            return value;
        }
        return max;
    }

    /// `value` mapped linearly from [sourceFrom, sourceTo] to [destFrom, destTo]; when both starts are 0, the short
    /// form destTo / sourceTo x value, which is 0 for a value of 0 without dividing.
    static float Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo) {
        if (sourceFrom != 0.0f || destFrom != 0.0f) {
            return (value - sourceFrom) / (sourceTo - sourceFrom) * (destTo - destFrom) + destFrom;
        }
        return value == 0.0f ? 0.0f : destTo / sourceTo * value;
    }

    static engine::Vector2 ToVector2(float v) { return {v, v}; }
    static engine::Vector3 ToVector3(float v) { return {v, v, v}; }
};

} // namespace zorn::extensions
