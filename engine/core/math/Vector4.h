#pragma once

#include <cmath>

#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// Four floats: homogeneous points, shader parameters, packed tangents; no padding.
struct Vector4 {
    /// Below this length a vector counts as zero: normalising it gives zero.
    static constexpr float NormalizeEpsilon = 1e-5f;
    /// Default tolerance of `Approximately`, as a distance.
    static constexpr float EqualityTolerance = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// A point (w 1) or a direction (w 0) in homogeneous form.
    explicit constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    /// Exact comparison; see `Approximately` for a tolerant one.
    constexpr bool operator==(const Vector4&) const = default;
    /// Component 0 is x up to 3 for w; other indices are the caller's error.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    /// x, y and z; w is dropped (no divide).
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit length in the same direction; zero for vectors shorter than `NormalizeEpsilon`.
    Vector4 Normalized() const {
        const float length = Magnitude();
        return length > NormalizeEpsilon ? *this / length : Vector4{};
    }
    void Normalize() { *this = Normalized(); }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    /// `t` clamped to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    /// Moves at most `maxDistance` towards `target`, landing exactly on it when closer.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistance) {
        const Vector4 delta = target - current;
        const float sqrDistance = delta.SqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) {
            return target;
        }
        return current + delta / std::sqrt(sqrDistance) * maxDistance;
    }
    /// The part of `v` along `onNormal` (any length); zero when `onNormal` is (nearly) zero.
    static constexpr Vector4 Project(const Vector4& v, const Vector4& onNormal) {
        const float sqrLength = onNormal.SqrMagnitude();
        if (sqrLength < NormalizeEpsilon * NormalizeEpsilon) {
            return {};
        }
        return onNormal * (Dot(v, onNormal) / sqrLength);
    }
    /// True when `a` and `b` lie closer than `tolerance`.
    static constexpr bool Approximately(const Vector4& a, const Vector4& b, float tolerance = EqualityTolerance) {
        return (a - b).SqrMagnitude() < tolerance * tolerance;
    }
};

constexpr Vector4 operator*(float s, const Vector4& v) {
    return v * s;
}

} // namespace engine
