/*
 * Parses culture names into one normal spelling and answers questions about them from small
 * constant tables. `Get` and `OfLanguage` both go through `TryGet`, which relies on `Normalise`,
 * except that `OfLanguage` first tries the table of usual cultures. Because names are stored
 * normalised, comparisons and table lookups can be exact. The current culture lives in one
 * function-local static shared by `Current` and `SetCurrent`.
 */
#include "ui/services/localization/Culture.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/Locale.h"
#include "engine/text/CaseMapping.h"
#include "ui/services/localization/CultureNotFoundError.h"

namespace quillora::localization {
namespace {

constexpr std::array<std::string_view, 4> RightToLeftLanguages{"ar", "he", "fa", "ur"};
// The choice is made by language alone, so the region plays no part; a language that is not listed
// gets a comma.
constexpr std::array<std::string_view, 8> DotDecimalLanguages{"en", "ja", "zh", "ko", "hi", "ar", "he", "th"};

struct UsualCulture {
    std::string_view language;
    std::string_view name;
};
// A language missing here keeps its bare code: "ar" has no row, so `OfLanguage` gives "ar" without
// a region.
constexpr std::array UsualCultures{
    UsualCulture{"en", "en-US"}, UsualCulture{"ru", "ru-RU"}, UsualCulture{"de", "de-DE"}, UsualCulture{"fr", "fr-FR"},
    UsualCulture{"es", "es-ES"}, UsualCulture{"it", "it-IT"}, UsualCulture{"pt", "pt-PT"}, UsualCulture{"ja", "ja-JP"},
    UsualCulture{"zh", "zh-CN"}, UsualCulture{"ko", "ko-KR"}, UsualCulture{"pl", "pl-PL"}, UsualCulture{"tr", "tr-TR"},
    UsualCulture{"nl", "nl-NL"},
};

struct EnglishName {
    std::string_view code;
    std::string_view name;
};
constexpr std::array LanguageNames{
    EnglishName{"en", "English"},    EnglishName{"ru", "Russian"},  EnglishName{"de", "German"},
    EnglishName{"fr", "French"},     EnglishName{"es", "Spanish"},  EnglishName{"it", "Italian"},
    EnglishName{"pt", "Portuguese"}, EnglishName{"ja", "Japanese"}, EnglishName{"zh", "Chinese"},
    EnglishName{"ko", "Korean"},     EnglishName{"pl", "Polish"},   EnglishName{"tr", "Turkish"},
    EnglishName{"nl", "Dutch"},      EnglishName{"ar", "Arabic"},   EnglishName{"he", "Hebrew"},
    EnglishName{"fa", "Persian"},    EnglishName{"ur", "Urdu"},
};
// Codes are upper case, as `Normalise` writes regions. A script has no row and shows as its code:
// "zh-Hant" reads "Chinese (Hant)".
constexpr std::array RegionNames{
    EnglishName{"US", "United States"}, EnglishName{"GB", "United Kingdom"}, EnglishName{"RU", "Russia"},
    EnglishName{"DE", "Germany"},       EnglishName{"AT", "Austria"},        EnglishName{"FR", "France"},
    EnglishName{"ES", "Spain"},         EnglishName{"IT", "Italy"},          EnglishName{"PT", "Portugal"},
    EnglishName{"BR", "Brazil"},        EnglishName{"JP", "Japan"},          EnglishName{"CN", "China"},
    EnglishName{"KR", "Korea"},         EnglishName{"PL", "Poland"},         EnglishName{"TR", "Turkey"},
    EnglishName{"NL", "Netherlands"},   EnglishName{"SA", "Saudi Arabia"},   EnglishName{"EG", "Egypt"},
};

template <std::size_t N>
std::string_view EnglishNameOf(const std::array<EnglishName, N>& names, std::string_view code) {
    const auto found =
        std::find_if(names.begin(), names.end(), [&](const EnglishName& entry) { return entry.code == code; });
    // The view points either into the constant table or at the caller's own `code`, so it must be
    // copied before that text goes away.
    return found != names.end() ? found->name : code;
}

bool AllLetters(std::string_view text) {
    // True for empty text, so callers test the length as well. The cast is needed because
    // `isalpha` is undefined for negative `char` values.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::string Cased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

/// The normalised name, or none when `name` is no culture name.
std::optional<std::string> Normalise(std::string_view name) {
    const std::size_t dash = name.find('-');
    // Without a dash `find` gives `npos`, and `substr` then takes the whole name.
    const std::string_view language = name.substr(0, dash);
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) {
        return std::nullopt;
    }
    std::string normal = Cased(language, false);
    if (dash == std::string_view::npos) {
        return normal;
    }
    const std::string_view rest = name.substr(dash + 1);
    // Only one dash is accepted: for "zh-Hans-CN" the rest is "Hans-CN", whose dash is no letter.
    // "en-" fails on its length of 0.
    if (!AllLetters(rest) || (rest.size() != 2 && rest.size() != 4)) {
        return std::nullopt;
    }
    if (rest.size() == 2) {
        return normal + "-" + Cased(rest, true);
    }
    // Four letters are a script, written with one capital: "ZH-HANT" becomes "zh-Hant".
    return normal + "-" + Cased(rest.substr(0, 1), true) + Cased(rest.substr(1), false);
}

Culture& CurrentSlot() {
    // The device language is read once, on the first call of either `Current` or `SetCurrent`;
    // later changes on the device are not followed.
    static Culture current = Culture::OfLanguage(engine::Locale::LanguageCode());
    return current;
}

} // namespace

Culture Culture::Get(std::string_view name) {
    std::optional<Culture> culture = TryGet(name);
    if (!culture) {
        throw CultureNotFoundError(std::string(name));
    }
    return *culture;
}

std::optional<Culture> Culture::TryGet(std::string_view name) {
    std::optional<std::string> normal = Normalise(name);
    if (!normal) {
        return std::nullopt;
    }
    return Culture(std::move(*normal));
}

Culture Culture::OfLanguage(std::string_view twoLetterLanguage) {
    const std::string language = Cased(twoLetterLanguage, false);
    for (const UsualCulture& usual : UsualCultures) {
        if (usual.language == language) {
            return Culture(std::string(usual.name));
        }
    }
    // An empty or malformed language fails in `TryGet` and ends as the empty culture instead of an
    // error.
    return TryGet(language).value_or(Culture());
}

Culture Culture::Current() {
    return CurrentSlot();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentSlot() = culture;
}

std::string Culture::DisplayName() const {
    const std::size_t dash = _name.find('-');
    // For "de-DE" this looks up "de", then the region "DE" below, giving "German (Germany)".
    std::string name(EnglishNameOf(LanguageNames, std::string_view(_name).substr(0, dash)));
    if (dash != std::string::npos) {
        const std::string_view rest = std::string_view(_name).substr(dash + 1);
        name += " (" + std::string(EnglishNameOf(RegionNames, rest)) + ")";
    }
    return name;
}

std::string Culture::TwoLetterLanguageName() const {
    return _name.substr(0, _name.find('-'));
}

bool Culture::IsRightToLeft() const {
    const std::string language = TwoLetterLanguageName();
    return std::find(RightToLeftLanguages.begin(), RightToLeftLanguages.end(), language) != RightToLeftLanguages.end();
}

char Culture::DecimalSeparator() const {
    const std::string language = TwoLetterLanguageName();
    // The empty culture has no language to look up and is given the dot explicitly.
    const bool dot = language.empty() || std::find(DotDecimalLanguages.begin(), DotDecimalLanguages.end(), language) !=
                                             DotDecimalLanguages.end();
    return dot ? '.' : ',';
}

std::string Culture::ToUpper(std::string_view text) const {
    // The whole name is passed on, region included, so the case mapping can apply the culture's
    // own rules.
    return engine::CaseMapping::ToUpper(text, _name);
}

std::string Culture::ToLower(std::string_view text) const {
    return engine::CaseMapping::ToLower(text, _name);
}

} // namespace quillora::localization
