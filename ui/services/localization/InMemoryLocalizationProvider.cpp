/*
 * Keeps a list of culture and table pairs and searches it linearly through `TableOf`. Registration
 * comes first: the default and the current culture can only be set to cultures already in the
 * list, or are registered in the same step. Lookups then read the current culture's table and fall
 * back to the default's.
 */
#include "ui/services/localization/InMemoryLocalizationProvider.h"

#include "ui/services/localization/KeyNotFoundError.h"

namespace quillora::localization {

void InMemoryLocalizationProvider::AddCulture(const Culture& culture, bool isDefault) {
    if (TableOf(culture) == nullptr) {
        _tables.emplace_back(culture, Table());
    }
    // Also runs for a culture already registered, so adding it again with `isDefault` moves the
    // default and leaves its table as it was.
    if (isDefault || _defaultCulture.IsEmpty()) {
        _defaultCulture = culture;
    }
}

void InMemoryLocalizationProvider::AddCulture(std::string_view cultureName, bool isDefault) {
    AddCulture(Culture::Get(cultureName), isDefault);
}

void InMemoryLocalizationProvider::SetLocalizedStrings(const Culture& culture, Table table) {
    AddCulture(culture);
    // Registering first guarantees that this lookup finds a table. The old table is replaced as a
    // whole, not merged.
    GetLocalizedStrings(culture) = std::move(table);
}

void InMemoryLocalizationProvider::SetLocalizedStrings(std::string_view cultureName, Table table) {
    SetLocalizedStrings(Culture::Get(cultureName), std::move(table));
}

InMemoryLocalizationProvider::Table& InMemoryLocalizationProvider::GetLocalizedStrings(const Culture& culture) {
    for (auto& [registered, table] : _tables) {
        if (registered == culture) {
            // The reference points into the vector; registering another culture may move the
            // elements, so it must not be kept across that.
            return table;
        }
    }
    throw KeyNotFoundError("Culture '" + culture.Name() + "' not found.");
}

InMemoryLocalizationProvider::Table& InMemoryLocalizationProvider::GetLocalizedStrings(std::string_view cultureName) {
    return GetLocalizedStrings(Culture::Get(cultureName));
}

void InMemoryLocalizationProvider::SetDefaultCulture(const Culture& culture) {
    if (TableOf(culture) == nullptr) {
        throw KeyNotFoundError("Culture '" + culture.Name() + "' not found.");
    }
    _defaultCulture = culture;
}

std::vector<Culture> InMemoryLocalizationProvider::GetSupportedCultures() const {
    std::vector<Culture> cultures;
    for (const auto& [culture, table] : _tables) {
        cultures.push_back(culture);
    }
    return cultures;
}

bool InMemoryLocalizationProvider::TryChangeCurrentCulture(const Culture& culture) {
    if (TableOf(culture) == nullptr) {
        return false;
    }
    _currentCulture = culture;
    return true;
}

bool InMemoryLocalizationProvider::HasLocalizedString(std::string_view key) const {
    return GetLocalizedString(key).has_value();
}

std::optional<LocalizedStringResult> InMemoryLocalizationProvider::GetLocalizedString(std::string_view key) const {
    // The result carries the culture that supplied the text: with "de-DE" current and "en-US"
    // default, a key found only in the latter comes back marked "en-US". Before any change of
    // culture both entries are the same.
    for (const Culture& culture : {CurrentCulture(), _defaultCulture}) {
        if (const Table* table = TableOf(culture)) {
            if (const auto found = table->find(key); found != table->end()) {
                return LocalizedStringResult{found->second, culture};
            }
        }
    }
    return std::nullopt;
}

const InMemoryLocalizationProvider::Table* InMemoryLocalizationProvider::TableOf(const Culture& culture) const {
    for (const auto& [registered, table] : _tables) {
        if (registered == culture) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace quillora::localization
