#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float Pi = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float Deg2Rad = Pi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive float (a denormal); the floor of `Approximately`'s tolerance.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Total for any bounds: the minimum is tested first, so a value below `min` gives `min` even when `min > max`, and
/// a value above both gives `max`. NaN passes through unchanged.
template <typename T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// From `a` to `b`, `t` clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// From `a` to `b`, extrapolating outside [0, 1].
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when `a == b`.
constexpr float InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

/// Moves `current` towards `target` by at most `maxDelta` (a negative delta moves away) and never past it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float difference = target - current;
    if ((difference < 0 ? -difference : difference) <= maxDelta) {
        return target;
    }
    return current + (difference < 0 ? -maxDelta : maxDelta);
}

/// Hermite ease from `from` to `to`: flat at both ends; `t` clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// Spring-damper approach of `target` that reaches it in about `smoothTime` seconds without overshoot, keeping its
/// velocity (units per second) in `currentVelocity` between calls. Speed is capped at `maxSpeed`; `deltaTime` is the
/// step in seconds. A `smoothTime` under 0.0001 s is taken as 0.0001 s.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
/// The same over this frame's scaled delta time, with no speed cap.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);

/// True when `a` and `b` differ by less than a millionth of the larger magnitude (or by almost nothing near 0).
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

/// Nearest whole value; halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Converts a whole float to int, saturating at the ends of int; NaN gives 0.
inline int SaturatingToInt(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (whole >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

/// Nearest int, halves to even; saturates outside the int range, NaN gives 0.
inline int RoundToInt(float value) {
    return SaturatingToInt(Round(value));
}

/// Largest int not above `value`; saturates outside the int range, NaN gives 0.
inline int FloorToInt(float value) {
    return SaturatingToInt(std::floor(value));
}

/// Smallest int not below `value`; saturates outside the int range, NaN gives 0.
inline int CeilToInt(float value) {
    return SaturatingToInt(std::ceil(value));
}

/// `t` wrapped into [0, length]; negative `t` wraps from the top (Repeat(-1, 3) is 2).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

/// `t` bouncing between 0 and `length`.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

/// Shortest signed turn in degrees from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

/// Interpolates angles in degrees the short way round; `t` clamped to [0, 1].
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

/// `MoveTowards` for angles in degrees, going the short way round and landing exactly on `target`.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

/// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// The smallest power of two not below `value`; 1 for values up to 1. Values above 2^30 give 2^30.
constexpr int NextPowerOfTwo(int value) {
    constexpr int largest = 1 << 30;
    if (value > largest) {
        return largest;
    }
    int power = 1;
    while (power < value) {
        power <<= 1;
    }
    return power;
}

} // namespace engine
