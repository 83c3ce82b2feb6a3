#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/services/localization/Culture.h"
#include "ui/services/localization/LocalizedStringResult.h"

namespace quillora::localization {

/// Where the texts come from. Main thread only.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    /// May be the empty culture when the provider has none.
    virtual Culture DefaultCulture() const = 0;
    virtual Culture CurrentCulture() const = 0;
    virtual std::vector<Culture> GetSupportedCultures() const = 0;
    /// Whether texts now come in `culture`; a refusal changes nothing.
    virtual bool TryChangeCurrentCulture(const Culture& culture) = 0;
    virtual bool HasLocalizedString(std::string_view key) const = 0;
    /// The text of `key`, or none.
    virtual std::optional<LocalizedStringResult> GetLocalizedString(std::string_view key) const = 0;
};

} // namespace quillora::localization
