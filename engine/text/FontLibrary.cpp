/*
 * Finds fonts through Fontconfig, opens them and owns them. LoadFile does all the opening;
 * FindFamily reaches it with a file matched by family name, and AnyFontCovering with files matched
 * by character. FontFor tries the primary font, then a family chosen by script, then any installed
 * font with the glyph. Results are cached, failures included, and nothing here removes a font
 * before the library itself goes.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cctype>

#include <fontconfig/fontconfig.h>
#include <unicode/uscript.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Fontconfig packs a variable font's named instance into the upper bits of the face index.
constexpr int FaceIndexMask = 0xFFFF;

bool SameFamily(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values, so a plain char has to be cast first. The
        // comparison is per byte, not per Unicode character.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool HasFamily(FcPattern* font, std::string_view family) {
    FcChar8* name = nullptr;
    // A font can list several family names, for example in different languages, so each is tried
    // until the index runs out.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (SameFamily(reinterpret_cast<const char*>(name), family)) {
            return true;
        }
    }
    return false;
}

struct FileFace {
    std::string path;
    int index = 0;
};

std::optional<FileFace> FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // Keeps the face number alone: 0x20001 becomes 1. The path is copied, so the result outlives
    // the pattern.
    return FileFace{reinterpret_cast<const char*>(file), index & FaceIndexMask};
}

// A pattern ready for matching: the caller's properties, then the configuration's and the defaults.
struct Pattern {
    FcPattern* value = FcPatternCreate();
    ~Pattern() { FcPatternDestroy(value); }
    // Call this after adding the wanted properties and before matching, since the substitution
    // rules act on what the pattern already holds.
    void Prepare(FcConfig* config) {
        FcPatternAddBool(value, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, value, FcMatchPattern);
        FcDefaultSubstitute(value);
    }
};

bool IsCjk(UScriptCode script) {
    switch (script) {
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_HANGUL:
    case USCRIPT_BOPOMOFO:
        return true;
    default:
        return false;
    }
}

FcConfig* Config(void* handle) {
    return static_cast<FcConfig*>(handle);
}

} // namespace

// A configuration of its own, destroyed with the library: the process-wide one is never freed.
FontLibrary::FontLibrary() : _config(FcInitLoadConfigAndFonts()) {
    if (_config == nullptr) {
        Log::Warning("The font configuration could not be read; fonts are found by file only.");
    }
}

FontLibrary::~FontLibrary() {
    if (_config != nullptr) {
        FcConfigDestroy(Config(_config));
    }
}

FontLibrary& FontLibrary::Shared() {
    // Destroyed during static destruction at exit, which closes its fonts; FreeType has to be
    // alive then.
    static FontLibrary library;
    return library;
}

Font* FontLibrary::LoadFile(const std::string& path, int faceIndex) {
    const auto key = std::make_pair(path, faceIndex);
    if (const auto found = _byFile.find(key); found != _byFile.end()) {
        return found->second;
    }
    // Ids start at 1 and follow the number of fonts opened: with two open, the next gets 3. They
    // stay unique because fonts are only added, and a failed open uses none up.
    std::unique_ptr<Font> font = Font::Open(*this, path, faceIndex, static_cast<std::uint32_t>(_fonts.size() + 1));
    Font* opened = font.get();
    if (font != nullptr) {
        _fonts.push_back(std::move(font));
    } else {
        Log::Warning("The font file '{}' could not be opened.", path);
    }
    // A null is stored too, so a bad file is tried and warned about once, and a later repair of
    // the file goes unnoticed.
    _byFile.emplace(key, opened);
    return opened;
}

Font* FontLibrary::FindFamily(std::string_view family, bool bold) {
    const auto key = std::make_pair(std::string(family), bold);
    if (const auto found = _byFamily.find(key); found != _byFamily.end()) {
        return found->second;
    }
    if (_config == nullptr) {
        return nullptr;
    }
    Font* font = nullptr;
    Pattern pattern;
    FcPatternAddString(pattern.value, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.first.c_str()));
    // Weight is a preference in matching, so a family without a bold face can still answer with a
    // regular one.
    FcPatternAddInteger(pattern.value, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    pattern.Prepare(Config(_config));
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(Config(_config), pattern.value, &result);
    if (match != nullptr) {
        // Fontconfig always answers with something; only a face of the asked family counts.
        if (HasFamily(match, family)) {
            // FileOf copies what it needs, so the match can be destroyed after the font is loaded.
            if (const auto file = FileOf(match)) {
                font = LoadFile(file->path, file->index);
            }
        }
        FcPatternDestroy(match);
    }
    // Remembers a missing family as null, which spares later calls the match.
    _byFamily.emplace(key, font);
    return font;
}

// Asks for both families in bold and throws only if neither is found. Repeated calls are answered
// from the family cache.
Font& FontLibrary::GameFont() {
    Font* font = FindFamily(GameFamily, true);
    if (font == nullptr) {
        font = FindFamily(GeneralFamily, true);
    }
    if (font == nullptr) {
        throw NotSupportedError("Neither the game's font nor the general fallback font is installed.");
    }
    return *font;
}

const Font& FontLibrary::FontFor(char32_t codePoint, const Font& primary) {
    if (primary.HasGlyph(codePoint)) {
        return primary;
    }
    // The fallback depends only on the code point and the weight, so primary fonts of equal weight
    // share an entry.
    const auto key = std::make_pair(codePoint, primary.IsBold());
    auto found = _coverage.find(key);
    if (found == _coverage.end()) {
        Font* font = ScriptFallback(codePoint, primary.IsBold());
        if (font == nullptr) {
            font = AnyFontCovering(codePoint, primary.IsBold());
        }
        found = _coverage.emplace(key, font).first;
    }
    // A cached null means that no font has the glyph; the primary then shows its missing-glyph
    // box.
    return found->second != nullptr ? *found->second : primary;
}

Font* FontLibrary::ScriptFallback(char32_t codePoint, bool bold) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePoint), &status);
    std::string_view family = GeneralFamily;
    if (script == USCRIPT_ARABIC) {
        family = ArabicFamily;
    } else if (IsCjk(script)) {
        family = CjkFamily;
    }
    Font* font = FindFamily(family, bold);
    // An installed family may still lack this character, so the glyph is checked before the font
    // is accepted.
    return font != nullptr && font->HasGlyph(codePoint) ? font : nullptr;
}

Font* FontLibrary::AnyFontCovering(char32_t codePoint, bool bold) {
    if (_config == nullptr) {
        return nullptr;
    }
    Pattern pattern;
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codePoint);
    FcPatternAddCharSet(pattern.value, FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, so the local one can go.
    FcCharSetDestroy(wanted);
    FcPatternAddInteger(pattern.value, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    pattern.Prepare(Config(_config));
    FcResult result = FcResultNoMatch;
    // Sorts the installed fonts by closeness to the pattern; FcTrue drops those that add no
    // characters beyond the ones before them.
    FcFontSet* fonts = FcFontSort(Config(_config), pattern.value, FcTrue, nullptr, &result);
    Font* chosen = nullptr;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && chosen == nullptr; ++i) {
        FcCharSet* charset = nullptr;
        // Checking the listed characters first avoids opening files that cannot help. The set
        // belongs to the pattern and is not freed here.
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
            FcCharSetHasChar(charset, codePoint) == FcFalse) {
            continue;
        }
        if (const auto file = FileOf(fonts->fonts[i])) {
            Font* font = LoadFile(file->path, file->index);
            // The opened face has the last word on whether the glyph exists. A font rejected here
            // stays loaded in the library.
            chosen = font != nullptr && font->HasGlyph(codePoint) ? font : nullptr;
        }
    }
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    return chosen;
}

} // namespace engine
