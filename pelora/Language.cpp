/*
 * Translates between language values, names and two-letter codes by scanning one constant table,
 * with `Unknown` as the answer when nothing matches.
 */
#include "pelora/Language.h"

#include <array>
#include <utility>

#include "engine/text/CaseMapping.h"

namespace pelora {
namespace {

struct LanguageEntry {
    Language language;
    std::string_view name;
    std::string_view code;
};

// The two script variants of Chinese have names but empty codes, so "zh" leads to plain Chinese
// and no code leads to a variant.
constexpr std::array Entries{
    LanguageEntry{Language::Arabic, "Arabic", "ar"},
    LanguageEntry{Language::Chinese, "Chinese", "zh"},
    LanguageEntry{Language::Dutch, "Dutch", "nl"},
    LanguageEntry{Language::English, "English", "en"},
    LanguageEntry{Language::French, "French", "fr"},
    LanguageEntry{Language::German, "German", "de"},
    LanguageEntry{Language::Italian, "Italian", "it"},
    LanguageEntry{Language::Japanese, "Japanese", "ja"},
    LanguageEntry{Language::Korean, "Korean", "ko"},
    LanguageEntry{Language::Polish, "Polish", "pl"},
    LanguageEntry{Language::Portuguese, "Portuguese", "pt"},
    LanguageEntry{Language::Russian, "Russian", "ru"},
    LanguageEntry{Language::Spanish, "Spanish", "es"},
    LanguageEntry{Language::Turkish, "Turkish", "tr"},
    LanguageEntry{Language::ChineseSimplified, "ChineseSimplified", ""},
    LanguageEntry{Language::ChineseTraditional, "ChineseTraditional", ""},
    LanguageEntry{Language::Hindi, "Hindi", "hi"},
};

} // namespace

std::string LanguageName(Language language) {
    for (const LanguageEntry& entry : Entries) {
        if (entry.language == language) {
            return std::string(entry.name);
        }
    }
    return "Unknown";
}

Language LanguageFromCode(std::string_view twoLetterCode) {
    const std::string code = engine::CaseMapping::ToLower(twoLetterCode, "en");
    for (const LanguageEntry& entry : Entries) {
        // Without the empty check, an empty code would match the first row that has none and
        // return simplified Chinese.
        if (!entry.code.empty() && entry.code == code) {
            return entry.language;
        }
    }
    return Language::Unknown;
}

} // namespace pelora
