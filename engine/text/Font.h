#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class FontLibrary;

/// A glyph rendered as a signed distance field: 8-bit samples, 128 on the outline and larger inside, falling by
/// 128 / spread per texel of distance. `left` and `top` place the bitmap's top-left corner relative to the pen on
/// the baseline, in texels at the rendering size (y up).
struct SdfBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels; // width * height, rows from the top
};

/// What a glyph-per-character text needs of one character at one size: the pen advance and the quad that shows it
/// (relative to the pen on the baseline, in pixels, y up, covering the distance field's margin too), and the
/// atlas page coordinates of that quad's corners (v grows down the page's rows).
struct CharacterInfo {
    float advance = 0.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvTopRight{0.0f};
    glm::vec2 uvBottomLeft{0.0f};
    glm::vec2 uvBottomRight{0.0f};
    int page = 0;
};

/// One face of one font file, owned by a `FontLibrary` and alive as long as it. Sizes are in pixels per em; metrics
/// scale linearly with size (outlines are never hinted, so that any size reads the same as the distance field).
/// Main thread only.
class Font {
public:
    /// Opens face `faceIndex` of the file at `path`; null when the file is missing or not a font. `library` is the
    /// owner, reached for fallback and the atlas by the character queries.
    static std::unique_ptr<Font> Open(FontLibrary& library, const std::string& path, int faceIndex, std::uint32_t id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Unique within the library; part of the atlas's glyph keys.
    std::uint32_t Id() const { return _id; }
    const std::string& Family() const { return _family; }
    const std::string& Style() const { return _style; }
    const std::string& Path() const { return _path; }
    int FaceIndex() const { return _faceIndex; }
    /// Whether the face itself is a bold one (not the synthetic bold of `RenderSdf`).
    bool IsBold() const { return _bold; }
    FontLibrary& Library() const { return _library; }

    /// The font's own glyph for `codePoint`, 0 (the missing-glyph box) when it has none.
    std::uint32_t GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    /// Distance from the baseline up to the top of tall glyphs, at `size`.
    float Ascent(float size) const { return _ascent * size; }
    /// Distance from the baseline down to the bottom of descenders, at `size` (positive).
    float Descent(float size) const { return _descent * size; }
    /// Baseline-to-baseline distance at `size`, with the font's own line gap.
    float LineHeight(float size) const { return (_ascent + _descent + _lineGap) * size; }
    /// Horizontal advance of `glyph` at `size`, before shaping adjustments.
    float Advance(std::uint32_t glyph, float size) const;
    /// Extra advance that the synthetic bold adds to every glyph at `size`.
    static float BoldExtraAdvance(float size);

    /// Renders `glyph` as a distance field at `pixelSize` with a margin of `spread` texels; false when the glyph
    /// has no outline (a space), leaving `out` empty.
    bool RenderSdf(std::uint32_t glyph, bool bold, int pixelSize, int spread, SdfBitmap& out) const;

    /// Puts every character of `text` (UTF-8, possibly malformed) into the library's atlas, taking each from this
    /// font or its fallback, so that `GetCharacterInfo` finds it. The distance field serves every size.
    void RequestCharacters(std::string_view text, bool bold = false);
    /// Fills `out` for `codePoint` at `size`, from this font or its fallback, adding it to the atlas when missing.
    /// False for a code point that no font covers, `out` then holding the missing-glyph box of this font.
    bool GetCharacterInfo(char32_t codePoint, float size, CharacterInfo& out, bool bold = false);

    /// Opaque HarfBuzz font (`hb_font_t*`) scaled to font units, for the shaper.
    void* ShapingHandle() const;
    /// Font units per em, the scale of `ShapingHandle`'s positions.
    float UnitsPerEm() const { return _unitsPerEm; }

private:
    struct Handles;
    Font(FontLibrary& library, std::uint32_t id);

    FontLibrary& _library;
    std::uint32_t _id;
    std::string _path;
    int _faceIndex = 0;
    std::string _family;
    std::string _style;
    bool _bold = false;
    float _unitsPerEm = 1.0f;
    float _ascent = 0.0f; // per pixel of size
    float _descent = 0.0f;
    float _lineGap = 0.0f;
    std::unique_ptr<Handles> _handles;
};

} // namespace engine
