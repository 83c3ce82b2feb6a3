#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

/// Owns the fonts that the game opened and the glyph atlas that they share, and picks a font for each character
/// that a text's own font lacks. Fonts are found by family through the system's font configuration, or opened from
/// a file; each file face is opened once and lives as long as the library. Main thread only.
class FontLibrary {
public:
    /// The game's face, looked up bold.
    static constexpr std::string_view GameFamily = "Comfortaa";
    static constexpr std::string_view ArabicFamily = "Noto Sans Arabic";
    static constexpr std::string_view CjkFamily = "WenQuanYi Micro Hei";
    static constexpr std::string_view GeneralFamily = "Noto Sans";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The library that the game's texts share.
    static FontLibrary& Shared();

    /// A face of `family` (matched without regard to case), bold or regular; null when no installed font has that
    /// family. A bold request falls back to the family's regular face when it has no bold one.
    Font* FindFamily(std::string_view family, bool bold = false);
    /// Face `faceIndex` of the font file at `path`; null when it is missing or not a scalable font.
    Font* LoadFile(const std::string& path, int faceIndex = 0);
    /// The game's face (Comfortaa bold); when it is not installed, the general family, so that text still shows.
    /// Throws `NotSupportedError` when neither is installed.
    Font& GameFont();

    /// The font that draws `codePoint` for a text set in `primary`: `primary` itself when it has the glyph, else
    /// the fallback for the character's script (Arabic, CJK, or the general family), else any installed font that
    /// covers it; `primary` (its missing-glyph box) when none does.
    const Font& FontFor(char32_t codePoint, const Font& primary);

    GlyphAtlas& Atlas() { return _atlas; }

private:
    Font* ScriptFallback(char32_t codePoint, bool bold);
    Font* AnyFontCovering(char32_t codePoint, bool bold);

    void* _config; // FcConfig
    std::vector<std::unique_ptr<Font>> _fonts;
    std::map<std::pair<std::string, int>, Font*> _byFile;
    std::map<std::pair<std::string, bool>, Font*> _byFamily;
    std::map<std::pair<char32_t, bool>, Font*> _coverage; // code points that needed a search; null: none covers
    GlyphAtlas _atlas;
};

} // namespace engine
