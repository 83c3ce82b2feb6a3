#pragma once

namespace engine {

/// A block of whole pixels in an image or on the screen: its corner (`x`, `y`), counted from the bottom left, and its
/// size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;

    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// True when the two share at least one pixel; blocks that only touch along an edge do not.
    constexpr bool Overlaps(const PixelRect& other) const {
        return !IsEmpty() && !other.IsEmpty() && other.x < XMax() && x < other.XMax() && other.y < YMax() &&
               y < other.YMax();
    }
    /// True when every pixel of `other` lies inside this block.
    constexpr bool Contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.XMax() <= XMax() && other.YMax() <= YMax();
    }
    /// True when the point (`px`, `py`) lies inside: the left and bottom edges belong to the block, the right and top
    /// edges do not.
    constexpr bool Contains(float px, float py) const {
        return px >= static_cast<float>(x) && py >= static_cast<float>(y) && px < static_cast<float>(XMax()) &&
               py < static_cast<float>(YMax());
    }
};

} // namespace engine
