/*
 * Splits a range of text into runs of one font and one script, has HarfBuzz shape each run and
 * appends the glyphs in run order. `Shape` walks the code points and closes a run when font or
 * script changes; `ShapeRun` fills the buffer, shapes it and scales the result to pixels. Both
 * work through the one buffer that the shaper owns, refilled for each run.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>
#include <unicode/uscript.h>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

hb_buffer_t* Buffer(void* handle) {
    return static_cast<hb_buffer_t*>(handle);
}

UScriptCode ScriptOf(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePoint), &status);
    // A failed ICU lookup counts as neutral, so such a character never forces a script change.
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

bool IsNeutral(UScriptCode script) {
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

} // namespace

TextShaper::TextShaper() : _buffer(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(Buffer(_buffer));
}

void TextShaper::Shape(std::string_view text, std::size_t begin, std::size_t end, const Font& primary, float size,
                       std::vector<ShapedGlyph>& out) {
    FontLibrary& library = primary.Library();
    std::size_t runBegin = begin;
    UScriptCode runScript = USCRIPT_COMMON;
    const Font* runFont = nullptr;
    std::size_t position = begin;
    while (position < end) {
        const std::size_t at = position;
        // `Decode` advances `position`, so `at` keeps the character's first byte, where a new run
        // would begin.
        const char32_t codePoint = Utf8::Decode(text, position);
        const UScriptCode script = ScriptOf(codePoint);
        // Neutral characters join the run they are in whenever its font can draw them.
        const bool neutral = IsNeutral(script);
        const Font* font = (neutral && runFont != nullptr && runFont->HasGlyph(codePoint))
                               ? runFont
                               : &library.FontFor(codePoint, primary);
        if (runFont == nullptr) {
            runFont = font;
            runScript = script;
            continue;
        }
        const bool scriptChanges = !neutral && !IsNeutral(runScript) && script != runScript;
        if (font != runFont || scriptChanges) {
            ShapeRun(text, runBegin, at, *runFont, size, out);
            runBegin = at;
            runFont = font;
            runScript = script;
        } else if (IsNeutral(runScript)) {
            // A run opened by neutral characters takes the first real script it meets: in "1a",
            // the digit's run becomes Latin instead of being cut.
            runScript = script;
        }
    }
    // The loop closes a run only when another starts, so the last is shaped here; an empty range
    // has none.
    if (runFont != nullptr) {
        ShapeRun(text, runBegin, end, *runFont, size, out);
    }
}

void TextShaper::ShapeRun(std::string_view text, std::size_t begin, std::size_t end, const Font& font, float size,
                          std::vector<ShapedGlyph>& out) {
    hb_buffer_t* buffer = Buffer(_buffer);
    hb_buffer_clear_contents(buffer);
    // Passing the whole text with an offset makes the clusters byte offsets into `text`, not into
    // the run.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    // Clearing the buffer also reset its direction, so each run sets it again; the guess below
    // fills only what is still unset.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(static_cast<hb_font_t*>(font.ShapingHandle()), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // With 1000 units per em and size 32, an advance of 500 becomes 16 pixels.
    const float scale = size / font.UnitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, HarfBuzz's `codepoint` field holds a glyph index, not a character.
        out.push_back(ShapedGlyph{
            &font, infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * scale,
            static_cast<float>(positions[i].x_offset) * scale, static_cast<float>(positions[i].y_offset) * scale});
    }
}

} // namespace engine
