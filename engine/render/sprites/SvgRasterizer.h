#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/render/sprites/Bitmap.h"

namespace engine {

/// Turns SVG text into pixels at the size a caller needs, so that one drawing serves every screen. The reader
/// behind it draws paths, basic shapes, strokes, gradients and transforms; it ignores clipping paths, filters,
/// `<use>` and `<text>`, which `UnsupportedElements` reports so that content can be checked. Stateless; any thread.
class SvgRasterizer {
public:
    /// The drawing's own size in its units: the root's `width` and `height` (plain numbers or "px"), else its
    /// `viewBox` size. Throws `ContentError` when the text has no `<svg>` root or no usable size.
    static Vector2 IntrinsicSize(std::string_view svg);

    /// The drawing scaled uniformly to `pixelHeight` rows; the width follows the drawing's aspect, rounded to the
    /// nearest pixel (at least 1). Straight alpha. A height below 1 or a result over `Bitmap::MaxSide` throws
    /// `ArgumentOutOfRangeError`; text that can't be drawn throws `ContentError`.
    static Bitmap RasterizeToHeight(std::string_view svg, int pixelHeight);

    /// The drawing scaled uniformly to fit inside `width` x `height`, centred; the bitmap is exactly that size and
    /// the margin it leaves on one axis stays transparent. Throws like `RasterizeToHeight`.
    static Bitmap Rasterize(std::string_view svg, int width, int height);

    /// The names of elements in the text that the reader would silently skip ("clipPath", "filter", "use",
    /// "text", "mask", "pattern", "style", "symbol", "marker", "image", "foreignObject"), each once, in order of
    /// first appearance.
    static std::vector<std::string> UnsupportedElements(std::string_view svg);
};

} // namespace engine
