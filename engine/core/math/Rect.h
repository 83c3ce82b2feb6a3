#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle in a plane: its corner (`x`, `y`), the bottom left for positive sizes, and its size.
/// Screen and UI rectangles count y upwards, like screen pixels.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

    constexpr bool operator==(const Rect&) const = default;

    /// The rectangle spanning from (`xMin`, `yMin`) to (`xMax`, `yMax`).
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Moves the rectangle so that its centre lies at `center`, keeping its size.
    constexpr void SetCenter(const Vector2& center) {
        x = center.x - width * 0.5f;
        y = center.y - height * 0.5f;
    }

    /// Inclusive of the low edges, exclusive of the high ones, so that tiled rectangles claim each point once.
    /// Works for negative sizes too.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    /// True when the interiors overlap (rectangles that only share an edge do not). Negative sizes are taken as
    /// spanning the other way.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }
};

} // namespace engine
