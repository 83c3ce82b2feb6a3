#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/services/localization/ILanguageSettings.h"

namespace quillora::localization {

/// Language settings by language name; names compare ignoring letter case ("AR" finds "ar").
class LanguageSettingsCollection {
public:
    LanguageSettingsCollection() = default;
    /// Adds every entry; the errors of `Add` for a bad or repeated language.
    explicit LanguageSettingsCollection(const std::vector<std::shared_ptr<ILanguageSettings>>& settings);

    /// `ArgumentOutOfRangeError` "LanguageSettings has invalid value of property Language." for a language that is
    /// empty or white space, and "An item with the same key has already been added." for one already present.
    void Add(std::shared_ptr<ILanguageSettings> settings);
    /// The settings of that language name, or null.
    std::shared_ptr<ILanguageSettings> Find(std::string_view cultureName) const;
    /// Removes by the settings' language; whether it was there.
    bool Remove(const ILanguageSettings& settings);
    void Clear() { _items.clear(); }
    std::size_t Count() const { return _items.size(); }
    /// Every entry, by language name.
    std::vector<std::shared_ptr<ILanguageSettings>> Items() const;

private:
    struct IgnoreCase {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::map<std::string, std::shared_ptr<ILanguageSettings>, IgnoreCase> _items;
};

} // namespace quillora::localization
