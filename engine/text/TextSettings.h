#pragma once

#include <glm/vec4.hpp>

namespace engine {

class Font;

/// The nine placements of a text block in its rectangle; the numbers are the toolkit's.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// What happens to lines below the rectangle's bottom.
enum class VerticalOverflow {
    Overflow = 0, // they are laid out all the same
    Truncate = 1, // only the lines that fit entirely are kept
};

/// A rectangle in layout pixels: `x`, `y` is its lower-left corner, y up.
struct TextRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const TextRect&) const = default;
};

/// Everything besides the string that a layout depends on. Sizes are reference pixels (the interface is laid out
/// for 1080x1920). Compared member by member to decide whether a layout can be reused.
struct TextSettings {
    /// Null: the library's game font.
    Font* font = nullptr;
    /// Pixels per em; with `bestFit`, ignored for `minSize` to `maxSize`.
    float fontSize = 32.0f;
    TextRect rect;
    TextAnchor anchor = TextAnchor::UpperLeft;
    /// Multiplies the font's own baseline-to-baseline distance.
    float lineSpacing = 1.0f;
    /// Pixels added after every character (not after zero-width marks).
    float characterSpacing = 0.0f;
    /// Wrap lines at the rectangle's width (when it is positive); otherwise lines only end at line feeds.
    bool wrap = true;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    /// Use the largest whole size from `minSize` to `maxSize` at which the text fits the rectangle.
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;
    /// Read `<color=#RRGGBB>` and `<b>` tags; off, they are shown as written.
    bool richText = true;
    /// Colour of text outside colour tags, multiplied by nothing.
    glm::vec4 color{1.0f};

    bool operator==(const TextSettings&) const = default;
};

} // namespace engine
