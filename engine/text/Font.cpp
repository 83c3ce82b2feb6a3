/*
 * Opens each font file twice, in FreeType for rasterising and in HarfBuzz for metrics and shaping.
 * Open stores the line metrics as fractions of the em, so queries at a size only multiply.
 * RenderSdf produces distance fields, while the character queries pick a font through the
 * library's fallback and obtain the glyph's place from its atlas. The FreeType instance, its
 * spread setting and each face's pixel size are state that persists between calls.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <hb-ot.h>
#include <hb.h>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Synthetic bold widens every stem by this fraction of the em.
constexpr float BoldStrengthPerEm = 1.0f / 24.0f;
constexpr float FixedPointOne = 64.0f; // 26.6 fixed point

// One FreeType instance for the process, never torn down: fonts may be closed by static owners at exit, after
// any other static would be gone. Fonts and the library live on the main thread only.
FT_Library FreeType() {
    // Initialised on first use; a failure is remembered as null, and Open then returns null each
    // time.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

// The spread belongs to FreeType's bitmap-to-distance module and so applies to all faces.
// `current` mirrors it to skip repeated calls, which holds only while the property is changed
// nowhere else.
void SetSpread(int spread) {
    static int current = 0;
    if (current == spread) {
        return;
    }
    FT_Int value = spread;
    FT_Property_Set(FreeType(), "bsdf", "spread", &value);
    current = spread;
}

} // namespace

struct Font::Handles {
    FT_Face face = nullptr;
    hb_font_t* shaping = nullptr;
    int pixelSize = 0;

    // Open can give up halfway, so either handle may still be null.
    ~Handles() {
        if (shaping != nullptr) {
            hb_font_destroy(shaping);
        }
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

Font::Font(FontLibrary& library, std::uint32_t id)
    : _library(library), _id(id), _handles(std::make_unique<Handles>()) {}

// Defined here because destroying the unique_ptr needs the complete Handles type, which the header
// only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(FontLibrary& library, const std::string& path, int faceIndex, std::uint32_t id) {
    FT_Library freeType = FreeType();
    if (freeType == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(library, id));
    Handles& handles = *font->_handles;
    // From here on, an early return destroys `font`, whose Handles release whatever has been
    // opened so far.
    if (FT_New_Face(freeType, path.c_str(), faceIndex, &handles.face) != 0 || !FT_IS_SCALABLE(handles.face)) {
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (blob == nullptr) {
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so the local references can be dropped at once.
    hb_blob_destroy(blob);
    handles.shaping = hb_font_create(face);
    hb_face_destroy(face);

    font->_path = path;
    font->_faceIndex = faceIndex;
    font->_family = handles.face->family_name != nullptr ? handles.face->family_name : "";
    font->_style = handles.face->style_name != nullptr ? handles.face->style_name : "";
    font->_bold = (handles.face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    font->_unitsPerEm = static_cast<float>(handles.face->units_per_EM);
    hb_font_extents_t extents{};
    // No scale is set on the HarfBuzz font, so its values are in font units and the divisions
    // below make them fractions of the em.
    hb_font_get_h_extents(handles.shaping, &extents);
    font->_ascent = static_cast<float>(extents.ascender) / font->_unitsPerEm;
    // HarfBuzz gives the descender as negative below the baseline. With 1000 units per em, -200 is
    // stored as 0.2, or 10 pixels at size 50.
    font->_descent = static_cast<float>(-extents.descender) / font->_unitsPerEm;
    font->_lineGap = static_cast<float>(extents.line_gap) / font->_unitsPerEm;
    return font;
}

std::uint32_t Font::GlyphIndex(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaping, codePoint, &glyph) ? glyph : 0;
}

float Font::Advance(std::uint32_t glyph, float size) const {
    // An advance of 500 units in a font of 1000 units per em is 16 pixels at size 32.
    return static_cast<float>(hb_font_get_glyph_h_advance(_handles->shaping, glyph)) * size / _unitsPerEm;
}

float Font::BoldExtraAdvance(float size) {
    return size * BoldStrengthPerEm;
}

void* Font::ShapingHandle() const {
    return _handles->shaping;
}

bool Font::RenderSdf(std::uint32_t glyph, bool bold, int pixelSize, int spread, SdfBitmap& out) const {
    out = {};
    FT_Face face = _handles->face;
    // The pixel size is state of the face, so the last one set is remembered and only a change
    // reaches FreeType.
    if (_handles->pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        _handles->pixelSize = pixelSize;
    }
    // Embedded bitmaps are refused because the steps below need an outline. A space has no
    // contours and returns false without a warning.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_contours <= 0) {
        return false;
    }
    if (bold) {
        // At 48 pixels the widening is 2 pixels, or 128 in 26.6 units.
        const auto strength = static_cast<FT_Pos>(BoldStrengthPerEm * static_cast<float>(pixelSize) * FixedPointOne);
        FT_Outline_Embolden(&face->glyph->outline, strength);
    }
    // The outline is first rasterised with coverage and then turned into distances: this is robust to overlapping
    // contours, which many fonts have and a direct outline-to-distance pass gets wrong.
    SetSpread(spread);
    // The order matters: the first call leaves a coverage bitmap in the glyph slot, and the second
    // converts that bitmap.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        Log::Warning("Font '{}' could not render glyph {}.", _family, glyph);
        return false;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) {
        return false;
    }
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // FreeType's rows are `pitch` bytes apart, which may exceed the width, so they are copied
        // one by one into tightly packed rows.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return true;
}

void Font::RequestCharacters(std::string_view text, bool bold) {
    std::size_t position = 0;
    while (position < text.size()) {
        // The loop ends only because Decode moves `position` forward, which it must also do for
        // malformed bytes.
        const char32_t codePoint = Utf8::Decode(text, position);
        const Font& font = _library.FontFor(codePoint, *this);
        // The result is dropped; the call matters for adding the glyph to the atlas.
        _library.Atlas().Get(font, font.GlyphIndex(codePoint), bold);
    }
}

bool Font::GetCharacterInfo(char32_t codePoint, float size, CharacterInfo& out, bool bold) {
    const Font& font = _library.FontFor(codePoint, *this);
    const std::uint32_t glyph = font.GlyphIndex(codePoint);
    GlyphAtlas& atlas = _library.Atlas();
    const AtlasGlyph place = atlas.Get(font, glyph, bold);
    // Atlas glyphs are measured at BasePixelSize. At twice that size the scale is 2, so a `left`
    // of -4 gives a minX of -8.
    const float scale = size / static_cast<float>(GlyphAtlas::BasePixelSize);
    const float texel = 1.0f / static_cast<float>(atlas.PageSize());
    out.advance = font.Advance(glyph, size) + (bold ? BoldExtraAdvance(size) : 0.0f);
    out.minX = static_cast<float>(place.left) * scale;
    out.maxX = static_cast<float>(place.left + place.width) * scale;
    out.maxY = static_cast<float>(place.top) * scale;
    // `top` counts upwards from the baseline and `height` downwards from there, so minY is
    // negative for a quad that reaches below it.
    out.minY = static_cast<float>(place.top - place.height) * scale;
    const float u0 = static_cast<float>(place.x) * texel;
    const float u1 = static_cast<float>(place.x + place.width) * texel;
    const float v0 = static_cast<float>(place.y) * texel;
    const float v1 = static_cast<float>(place.y + place.height) * texel;
    out.uvTopLeft = {u0, v0};
    out.uvTopRight = {u1, v0};
    out.uvBottomLeft = {u0, v1};
    out.uvBottomRight = {u1, v1};
    out.page = place.page;
    // FontFor hands back this font when nothing covers the code point, so glyph 0 means that `out`
    // describes the missing-glyph box.
    return glyph != 0;
}

} // namespace engine
