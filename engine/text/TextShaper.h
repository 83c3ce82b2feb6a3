#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class FontLibrary;

/// One positioned glyph of a shaped text, in pixels at the shaping size.
struct ShapedGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0; // byte offset of the first character that the glyph shows
    float advance = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f; // up
};

/// Turns text that is already in display order into glyphs. The text is cut into runs of one script and one font
/// (each character takes the first font of the fallback chain that has it; spaces and punctuation stay with the run
/// around them), and every run is shaped with the direction forced left to right: the toolkit has reordered
/// right-to-left text already, and the shaping engine then still joins Arabic letters. Main thread only.
class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    /// Appends to `out` the glyphs of `text[begin, end)` (well-formed UTF-8, no line breaks) set in `primary` at
    /// `size` pixels per em, left to right. Characters just outside the range serve as shaping context.
    void Shape(std::string_view text, std::size_t begin, std::size_t end, const Font& primary, float size,
               std::vector<ShapedGlyph>& out);

private:
    void ShapeRun(std::string_view text, std::size_t begin, std::size_t end, const Font& font, float size,
                  std::vector<ShapedGlyph>& out);

    void* _buffer; // hb_buffer_t, reused across calls
};

} // namespace engine
