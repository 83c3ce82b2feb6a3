#pragma once

#include "ui/services/localization/ILocalizationProvider.h"

namespace quillora::localization {

/// The provider of a service run without configuration: the process's culture at its creation, no texts, and no
/// change of culture.
class LocalizationProviderStub final : public ILocalizationProvider {
public:
    LocalizationProviderStub() : _culture(Culture::Current()) {}

    Culture DefaultCulture() const override { return _culture; }
    Culture CurrentCulture() const override { return _culture; }
    std::vector<Culture> GetSupportedCultures() const override { return {_culture}; }
    bool TryChangeCurrentCulture(const Culture&) override { return false; }
    bool HasLocalizedString(std::string_view) const override { return false; }
    std::optional<LocalizedStringResult> GetLocalizedString(std::string_view) const override { return std::nullopt; }

private:
    Culture _culture;
};

} // namespace quillora::localization
