#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/text/TextSettings.h"

namespace engine {

/// One glyph to draw: a quad in layout pixels (lower-left corner and size, y up) that shows `uv` of atlas page
/// `page`. `uv` is in page fractions with v growing down the page's rows: (`uv.x`, `uv.y`) is the texel corner
/// at the quad's top-left, (`uv.x + uv.width`, `uv.y + uv.height`) the one at its bottom-right. The atlas holds
/// a distance field: 0.5 is the outline, and `GlyphAtlas::Spread` texels of distance span the range.
struct GlyphQuad {
    TextRect position;
    TextRect uv;
    glm::vec4 color{1.0f};
    int page = 0;
    std::uint32_t cluster = 0; // byte offset into `TextLayout::plainText` of the first character shown
};

/// One laid-out line. `begin`/`end` are byte offsets into `TextLayout::plainText` (spaces at a wrap excluded).
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float x = 0.0f;        // left edge of the line's ink run, layout pixels
    float baseline = 0.0f; // y of the baseline
    float width = 0.0f;
    float top = 0.0f;    // y of the line box's top
    float height = 0.0f; // the line box's height
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// A text laid out in its rectangle. `size` is the block's width (widest line) and height (from the first line
/// box's top to the last one's bottom); an empty text measures (0, 0) and has no lines.
struct TextLayout {
    std::string plainText; // the text without its tags, ill-formed UTF-8 replaced
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};
    float fontSize = 0.0f; // the size used, which best fit chooses
    bool rightToLeft = false;
    bool truncated = false; // lines were dropped below the rectangle
    std::uint64_t atlasGeneration = 0;
};

} // namespace engine
