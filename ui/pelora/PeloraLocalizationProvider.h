#pragma once

#include <optional>
#include <vector>

#include "pelora/Language.h"
#include "ui/services/localization/ILocalizationProvider.h"

namespace quillora::pelora_tools {

/// The SDK's localised messages behind the localisation service. Until `Initialize`, only "en-US" is known and
/// current. Unmapped languages are logged and give way to the default culture. Main thread only.
class PeloraLocalizationProvider final : public localization::ILocalizationProvider {
public:
    PeloraLocalizationProvider();

    /// Reads the enabled cultures from the SDK's "_enable_lang" row and takes the SDK's language as the current
    /// culture, telling the SDK to switch when that culture's language is another. Call once the SDK is ready.
    void Initialize();

    localization::Culture DefaultCulture() const override { return _defaultCulture; }
    localization::Culture CurrentCulture() const override { return _currentCulture; }
    std::vector<localization::Culture> GetSupportedCultures() const override { return _availableCultures; }
    bool TryChangeCurrentCulture(const localization::Culture& culture) override;
    bool HasLocalizedString(std::string_view key) const override;
    std::optional<localization::LocalizedStringResult> GetLocalizedString(std::string_view key) const override;

    /// The culture of an SDK language; none (with the error logged) for one this provider does not map.
    static std::optional<localization::Culture> CultureOf(pelora::Language language);
    /// The SDK language of a culture, by its two-letter language; none (with a warning) for others.
    static std::optional<pelora::Language> LanguageOf(const localization::Culture& culture);

private:
    void ComputeAvailableCultures();

    localization::Culture _defaultCulture;
    localization::Culture _currentCulture;
    std::vector<localization::Culture> _availableCultures;
};

} // namespace quillora::pelora_tools
