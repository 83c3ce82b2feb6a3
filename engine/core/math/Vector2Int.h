#pragma once

#include <cmath>

#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Vector2.h"

namespace engine {

/// A cell or pixel position in a plane; plain ints. Widens to `Vector2` on its own; the way back names its rounding.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    /// Truncates towards zero, as int division does.
    constexpr Vector2Int operator/(int s) const { return {x / s, y / s}; }
    constexpr Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2Int&) const = default;
    /// Component 0 is x, 1 is y; other indices are the caller's error.
    constexpr int& operator[](int i) { return i == 0 ? x : y; }
    constexpr int operator[](int i) const { return i == 0 ? x : y; }

    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Right() { return {1, 0}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }

    /// Component-wise product.
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    /// Each component clamped between the matching components of `min` and `max` (minimum tested first).
    static constexpr Vector2Int Clamp(const Vector2Int& v, const Vector2Int& min, const Vector2Int& max) {
        return {engine::Clamp(v.x, min.x, max.x), engine::Clamp(v.y, min.y, max.y)};
    }
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).Magnitude(); }
    /// Halves to even; saturates at the ends of int.
    static Vector2Int RoundToInt(const Vector2& v) { return {engine::RoundToInt(v.x), engine::RoundToInt(v.y)}; }
    static Vector2Int FloorToInt(const Vector2& v) { return {engine::FloorToInt(v.x), engine::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(const Vector2& v) { return {engine::CeilToInt(v.x), engine::CeilToInt(v.y)}; }
};

} // namespace engine
