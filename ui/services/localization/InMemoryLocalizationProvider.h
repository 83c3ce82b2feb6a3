#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/services/localization/ILocalizationProvider.h"

namespace quillora::localization {

/// Texts held in memory, one table of key to text per registered culture. The first culture registered (or stored)
/// is the default unless another is named so. A key is looked up in the current culture, then in the default one.
class InMemoryLocalizationProvider final : public ILocalizationProvider {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Registers `culture`; it becomes the default when `isDefault` is set or when it is the first.
    void AddCulture(const Culture& culture, bool isDefault = false);
    void AddCulture(std::string_view cultureName, bool isDefault = false);
    /// Stores the culture's table, registering the culture when needed.
    void SetLocalizedStrings(const Culture& culture, Table table);
    void SetLocalizedStrings(std::string_view cultureName, Table table);
    /// The table of a registered culture (an empty one when it has none yet); `KeyNotFoundError` otherwise.
    Table& GetLocalizedStrings(const Culture& culture);
    Table& GetLocalizedStrings(std::string_view cultureName);

    /// `KeyNotFoundError` "Culture '<name>' not found." for an unregistered culture.
    void SetDefaultCulture(const Culture& culture);

    Culture DefaultCulture() const override { return _defaultCulture; }
    /// The default culture until changed.
    Culture CurrentCulture() const override { return _currentCulture.IsEmpty() ? _defaultCulture : _currentCulture; }
    std::vector<Culture> GetSupportedCultures() const override;
    /// Only to registered cultures.
    bool TryChangeCurrentCulture(const Culture& culture) override;
    bool HasLocalizedString(std::string_view key) const override;
    std::optional<LocalizedStringResult> GetLocalizedString(std::string_view key) const override;

private:
    const Table* TableOf(const Culture& culture) const;

    std::vector<std::pair<Culture, Table>> _tables;
    Culture _defaultCulture;
    Culture _currentCulture;
};

} // namespace quillora::localization
