/*
 * Keeps the SDK's language and the localisation service's current culture in step, converting
 * between the two through fixed tables. `Initialize` rebuilds the list of available cultures from
 * a remote row, then settles both sides on one entry of that list, falling back to the default
 * culture. Later switches through `TryChangeCurrentCulture` accept only cultures on the list. Text
 * lookups give the SDK a key and no culture, so the SDK must be switched before `_currentCulture`
 * changes, as that culture labels the text that comes back.
 */
#include "ui/pelora/PeloraLocalizationProvider.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "pelora/Pelora.h"

namespace quillora::pelora_tools {
namespace {

using localization::Culture;
using pelora::Language;

constexpr std::string_view DefaultCultureName = "en-US";
constexpr std::string_view EnableRowKey = "_enable_lang";
constexpr std::string_view Enabled = "+";

struct OptionalCulture {
    std::string_view name;
    std::string_view column; // the SDK row's column of the language
};
// "en-US" is absent because `ComputeAvailableCultures` puts the default culture in first; an entry
// here would list it twice. The order here is the order in which enabled cultures follow it.
constexpr std::array OptionalCultures{
    OptionalCulture{"ru-RU", "ru"}, OptionalCulture{"de-DE", "de"}, OptionalCulture{"fr-FR", "fr"},
    OptionalCulture{"es-ES", "es"}, OptionalCulture{"it-IT", "it"}, OptionalCulture{"pt-PT", "pt"},
    OptionalCulture{"ja-JP", "ja"}, OptionalCulture{"zh-CN", "zh"}, OptionalCulture{"ko-KR", "ko"},
    OptionalCulture{"hi", "hi"},    OptionalCulture{"ar", "ar"},
};

struct LanguageCulture {
    Language language;
    std::string_view culture;
};
// Three Chinese languages share "zh-CN", so this table cannot be read backwards to one language;
// `LanguageOf` uses `NameLanguages` for the way back.
constexpr std::array LanguageCultures{
    LanguageCulture{Language::Arabic, "ar"},
    LanguageCulture{Language::Chinese, "zh-CN"},
    LanguageCulture{Language::ChineseSimplified, "zh-CN"},
    LanguageCulture{Language::ChineseTraditional, "zh-CN"},
    LanguageCulture{Language::English, "en-US"},
    LanguageCulture{Language::French, "fr-FR"},
    LanguageCulture{Language::German, "de-DE"},
    LanguageCulture{Language::Italian, "it-IT"},
    LanguageCulture{Language::Japanese, "ja-JP"},
    LanguageCulture{Language::Korean, "ko-KR"},
    LanguageCulture{Language::Portuguese, "pt-PT"},
    LanguageCulture{Language::Russian, "ru-RU"},
    LanguageCulture{Language::Spanish, "es-ES"},
    LanguageCulture{Language::Hindi, "hi"},
};

struct NameLanguage {
    std::string_view twoLetter;
    Language language;
};
// Keyed by language without region, so a culture matches whatever its region is. Each culture in
// the tables above needs its language here, or `TryChangeCurrentCulture` would refuse it even when
// it is enabled.
constexpr std::array NameLanguages{
    NameLanguage{"en", Language::English}, NameLanguage{"ko", Language::Korean},
    NameLanguage{"zh", Language::Chinese}, NameLanguage{"es", Language::Spanish},
    NameLanguage{"it", Language::Italian}, NameLanguage{"ru", Language::Russian},
    NameLanguage{"fr", Language::French},  NameLanguage{"de", Language::German},
    NameLanguage{"ar", Language::Arabic},  NameLanguage{"pt", Language::Portuguese},
    NameLanguage{"hi", Language::Hindi},   NameLanguage{"ja", Language::Japanese},
};

} // namespace

// The other two members copy `_defaultCulture`, which works because the class declares it before
// them.
PeloraLocalizationProvider::PeloraLocalizationProvider()
    : _defaultCulture(Culture::Get(DefaultCultureName)), _currentCulture(_defaultCulture),
      _availableCultures{_defaultCulture} {}

void PeloraLocalizationProvider::Initialize() {
    ComputeAvailableCultures();
    // An unmapped SDK language gives no culture here, and a mapped one may still be off the list;
    // both cases end at the default culture below.
    const std::optional<Culture> sdkCulture = CultureOf(pelora::Pelora::CurrentLanguage());
    const bool available = sdkCulture && std::find(_availableCultures.begin(), _availableCultures.end(), *sdkCulture) !=
                                             _availableCultures.end();
    const Culture culture = available ? *sdkCulture : _defaultCulture;
    // The round trip can change the language. With the SDK at ChineseTraditional and "zh-CN"
    // enabled, the culture is "zh-CN", its language is Chinese, and the SDK is switched to
    // Chinese. If "zh-CN" is not enabled, the SDK is switched to English instead.
    const Language language = LanguageOf(culture).value_or(Language::English);
    if (language != pelora::Pelora::CurrentLanguage()) {
        pelora::Pelora::ChangeLanguage(language);
    }
    _currentCulture = culture;
}

void PeloraLocalizationProvider::ComputeAvailableCultures() {
    // Starting afresh keeps a repeated call from piling up duplicates, and leaves the default
    // culture available when the row is missing.
    _availableCultures = {_defaultCulture};
    const pelora::TextTable::Row* row = pelora::Pelora::RemoteMessageRow(EnableRowKey);
    if (row == nullptr) {
        return;
    }
    for (const OptionalCulture& optional : OptionalCultures) {
        const std::optional<std::size_t> column = pelora::TextTable::ColumnOf(optional.column);
        // A column the table does not know is skipped, and the cell must be exactly "+"; an empty
        // cell or other text leaves the culture out.
        if (column && (*row)[*column] == Enabled) {
            _availableCultures.push_back(Culture::Get(optional.name));
        }
    }
}

// Both refusals come before the SDK is touched, so a false result leaves the SDK's language and
// the current culture as they were. Asking for the current culture succeeds at once.
bool PeloraLocalizationProvider::TryChangeCurrentCulture(const Culture& culture) {
    if (culture == _currentCulture) {
        return true;
    }
    if (std::find(_availableCultures.begin(), _availableCultures.end(), culture) == _availableCultures.end()) {
        return false;
    }
    const std::optional<Language> language = LanguageOf(culture);
    if (!language) {
        return false;
    }
    if (*language != pelora::Pelora::CurrentLanguage()) {
        pelora::Pelora::ChangeLanguage(*language);
    }
    _currentCulture = culture;
    return true;
}

bool PeloraLocalizationProvider::HasLocalizedString(std::string_view key) const {
    return pelora::Pelora::HasLocalizedMessage(key);
}

std::optional<localization::LocalizedStringResult>
PeloraLocalizationProvider::GetLocalizedString(std::string_view key) const {
    std::optional<pelora::Pelora::LocalizedMessage> message = pelora::Pelora::GetLocalizedMessage(key);
    if (!message) {
        return std::nullopt;
    }
    // Text that fell back to the default language is labelled with the default culture. With
    // "de-DE" current, a message that exists only in the default language is returned as "en-US",
    // so the caller can tell which language it got.
    return localization::LocalizedStringResult{std::move(message->text),
                                               message->isDefaultLanguage ? _defaultCulture : _currentCulture};
}

std::optional<Culture> PeloraLocalizationProvider::CultureOf(Language language) {
    for (const LanguageCulture& entry : LanguageCultures) {
        if (entry.language == language) {
            return Culture::Get(entry.culture);
        }
    }
    engine::Log::Error("Language '{}' not implemented in localization provider.", pelora::LanguageName(language));
    return std::nullopt;
}

std::optional<Language> PeloraLocalizationProvider::LanguageOf(const Culture& culture) {
    const std::string name = culture.TwoLetterLanguageName();
    for (const NameLanguage& entry : NameLanguages) {
        if (entry.twoLetter == name) {
            return entry.language;
        }
    }
    engine::Log::Warning("Language '{}' not supported or not implemented in localization provider.", name);
    return std::nullopt;
}

} // namespace quillora::pelora_tools
