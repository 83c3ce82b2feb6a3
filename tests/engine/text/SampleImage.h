#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine::testing {

/// A grey image that tests draw laid-out text into, as the renderer would: each quad samples the distance field
/// bilinearly and turns it into coverage with a smoothstep around the outline. Row 0 is the top.
class SampleImage {
public:
    SampleImage(int width, int height);

    /// Draws `layout` with its lower-left layout origin at the image's lower-left corner, dark ink on white.
    void Draw(const TextLayout& layout, const GlyphAtlas& atlas);
    /// Ink (0 to 1) at pixel (`x`, `y`), y counted from the bottom as in layout space.
    float InkAt(int x, int y) const;
    /// Share of inked pixels within the layout-space rectangle.
    float InkShare(const TextRect& rect) const;
    /// Writes the image as an 8-bit greyscale PNG; false when the file can't be written.
    bool WritePng(const std::string& path) const;

private:
    float SampleField(const GlyphAtlas& atlas, int page, float u, float v) const;

    int _width;
    int _height;
    std::vector<float> _ink;
};

} // namespace engine::testing
