#pragma once

#include <cmath>

#include "engine/core/math/MathUtils.h"

namespace engine {

/// A point or direction in a plane (screen pixels, UI layout, texture coordinates); plain floats, no padding.
struct Vector2 {
    /// Below this length a vector counts as zero: normalising it gives zero.
    static constexpr float NormalizeEpsilon = 1e-5f;
    /// Default tolerance of `Approximately`, as a distance.
    static constexpr float EqualityTolerance = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// Exact comparison; see `Approximately` for a tolerant one.
    constexpr bool operator==(const Vector2&) const = default;
    /// Component 0 is x, 1 is y; other indices are the caller's error.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit length in the same direction; zero for vectors shorter than `NormalizeEpsilon`.
    Vector2 Normalized() const {
        const float length = Magnitude();
        return length > NormalizeEpsilon ? *this / length : Vector2{};
    }
    void Normalize() { *this = Normalized(); }

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    /// Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    /// `t` clamped to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    /// Moves at most `maxDistance` towards `target`, landing exactly on it when closer.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
        const Vector2 delta = target - current;
        const float sqrDistance = delta.SqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) {
            return target;
        }
        return current + delta / std::sqrt(sqrDistance) * maxDistance;
    }
    /// Mirrors `direction` off the line whose unit normal is `normal`.
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    /// The vector turned a quarter counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    /// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
    }
    /// Angle in degrees, positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
    }
    /// `v` shortened to at most `maxLength`.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float sqrLength = v.SqrMagnitude();
        if (sqrLength > maxLength * maxLength) {
            return v / std::sqrt(sqrLength) * maxLength;
        }
        return v;
    }
    /// True when `a` and `b` lie closer than `tolerance`.
    static constexpr bool Approximately(const Vector2& a, const Vector2& b, float tolerance = EqualityTolerance) {
        return (a - b).SqrMagnitude() < tolerance * tolerance;
    }
};

constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

} // namespace engine
