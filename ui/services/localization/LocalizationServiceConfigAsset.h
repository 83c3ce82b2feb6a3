#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/services/localization/ILocalizationServiceConfig.h"
#include "ui/services/localization/LanguageSettings.h"

namespace quillora::localization {

/// The localisation configuration as content: the settings asset `LocalizationServiceConfig` with its switches,
/// its languages' font substitutions and an optional fixed culture name. The provider is set at run time only.
class LocalizationServiceConfigAsset final : public ILocalizationServiceConfig {
public:
    static constexpr std::string_view AssetName = "LocalizationServiceConfig";

    static void Describe(engine::TypeBuilder<LocalizationServiceConfigAsset>& type);

    /// The asset, or null when the resource is missing.
    static std::shared_ptr<LocalizationServiceConfigAsset> Load();

    Culture CurrentCulture() override;
    void SetCurrentCulture(const Culture& culture) override;
    const std::string& CurrentCultureName() const { return _currentCultureName; }
    void SetCurrentCultureName(std::string name);

    /// Built from the listed languages on first read; `ArgumentOutOfRangeError` for a bad or repeated language.
    LanguageSettingsCollection& LanguageSettings() override;
    void SetLanguageSettings(LanguageSettingsCollection settings) override {
        _languageSettingsCollection = std::move(settings);
    }
    std::shared_ptr<ILocalizationProvider> LocalizationProvider() const override { return _localizationProvider; }
    void SetLocalizationProvider(std::shared_ptr<ILocalizationProvider> provider) override {
        _localizationProvider = std::move(provider);
    }
    bool AllowCultureFallback() const override { return _allowCultureFallback; }
    void SetAllowCultureFallback(bool allow) override { _allowCultureFallback = allow; }
    bool AllowKeyReturn() const override { return _allowKeyReturn; }
    void SetAllowKeyReturn(bool allow) override { _allowKeyReturn = allow; }

private:
    bool _allowCultureFallback = true;
    bool _allowKeyReturn = true;
    std::vector<localization::LanguageSettings> _languageSettings;
    std::optional<LanguageSettingsCollection> _languageSettingsCollection;
    Culture _currentCulture;
    std::string _currentCultureName;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
};

} // namespace quillora::localization
