#pragma once

#include <cmath>

#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Vector2.h"

namespace engine {

/// A point or direction in the left-handed, Y-up world; plain floats, no padding.
struct Vector3 {
    /// Below this length a vector counts as zero: normalising it gives zero.
    static constexpr float NormalizeEpsilon = 1e-5f;
    /// Default tolerance of `Approximately`, as a distance.
    static constexpr float EqualityTolerance = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// The plane vector lifted into space at depth `z_`.
    explicit constexpr Vector3(const Vector2& v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    /// Exact comparison; see `Approximately` for a tolerant one.
    constexpr bool operator==(const Vector3&) const = default;
    /// Component 0 is x, 1 is y, 2 is z; other indices are the caller's error.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    /// x and y; z is dropped.
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit length in the same direction; zero for vectors shorter than `NormalizeEpsilon`.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > NormalizeEpsilon ? *this / length : Vector3{};
    }
    void Normalize() { *this = Normalized(); }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// In this left-handed space Cross(Up, Forward) is Right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    /// `t` clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    /// Moves at most `maxDistance` towards `target`, landing exactly on it when closer.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
        const Vector3 delta = target - current;
        const float sqrDistance = delta.SqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) {
            return target;
        }
        return current + delta / std::sqrt(sqrDistance) * maxDistance;
    }
    /// The part of `v` along `onNormal` (any length); zero when `onNormal` is (nearly) zero.
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        const float sqrLength = onNormal.SqrMagnitude();
        if (sqrLength < NormalizeEpsilon * NormalizeEpsilon) {
            return {};
        }
        return onNormal * (Dot(v, onNormal) / sqrLength);
    }
    /// The part of `v` lying in the plane through the origin whose normal is `planeNormal`.
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        return v - Project(v, planeNormal);
    }
    /// Mirrors `direction` off the plane whose unit normal is `normal`.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    /// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
    }
    /// Angle in degrees, positive when `to` lies a positive turn about `axis` from `from`, the way that
    /// `Quaternion::AngleAxis` turns (about Up, Forward turns towards Right).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
    }
    /// `v` shortened to at most `maxLength`.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float sqrLength = v.SqrMagnitude();
        if (sqrLength > maxLength * maxLength) {
            return v / std::sqrt(sqrLength) * maxLength;
        }
        return v;
    }
    /// True when `a` and `b` lie closer than `tolerance`.
    static constexpr bool Approximately(const Vector3& a, const Vector3& b, float tolerance = EqualityTolerance) {
        return (a - b).SqrMagnitude() < tolerance * tolerance;
    }
};

constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

} // namespace engine
