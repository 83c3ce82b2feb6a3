/*
 * Keeps language settings keyed by language name, ignoring letter case, with at most one entry per
 * language. The constructor feeds its list through `Add`, so both apply the same checks and throw
 * on the same input.
 */
#include "ui/services/localization/LanguageSettingsCollection.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Errors.h"

namespace quillora::localization {

bool LanguageSettingsCollection::IgnoreCase::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Two names are the same key when neither sorts before the other, so "AR-sa" and "ar-SA"
        // collide.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

LanguageSettingsCollection::LanguageSettingsCollection(
    const std::vector<std::shared_ptr<ILanguageSettings>>& settings) {
    for (const std::shared_ptr<ILanguageSettings>& entry : settings) {
        Add(entry);
    }
}

void LanguageSettingsCollection::Add(std::shared_ptr<ILanguageSettings> settings) {
    // A null pointer yields an empty name and is refused by the blank test below. The copy also
    // keeps the key valid once `settings` is moved.
    const std::string language = settings != nullptr ? settings->Language() : std::string();
    const bool blank = std::all_of(language.begin(), language.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (blank) {
        throw engine::ArgumentOutOfRangeError("LanguageSettings has invalid value of property Language.");
    }
    if (!_items.emplace(language, std::move(settings)).second) {
        throw engine::ArgumentOutOfRangeError("An item with the same key has already been added.");
    }
}

std::shared_ptr<ILanguageSettings> LanguageSettingsCollection::Find(std::string_view cultureName) const {
    const auto found = _items.find(cultureName);
    // Matches the whole name only: "ar-SA" does not find an entry for "ar".
    return found == _items.end() ? nullptr : found->second;
}

bool LanguageSettingsCollection::Remove(const ILanguageSettings& settings) {
    // Removal goes by language, so another object with the same language removes the stored one.
    const auto found = _items.find(settings.Language());
    if (found == _items.end()) {
        return false;
    }
    _items.erase(found);
    return true;
}

std::vector<std::shared_ptr<ILanguageSettings>> LanguageSettingsCollection::Items() const {
    std::vector<std::shared_ptr<ILanguageSettings>> items;
    for (const auto& [name, settings] : _items) {
        items.push_back(settings);
    }
    return items;
}

} // namespace quillora::localization
