#pragma once

#include <memory>
#include <string>

#include "ui/services/localization/ILocalizationServiceConfig.h"

namespace quillora::localization {

/// A configuration made in code: fallback and key return on, no culture, no settings, no provider of its own.
class LocalizationServiceConfig : public ILocalizationServiceConfig {
public:
    /// The culture, looked up from `CurrentCultureName` when none is held yet; empty when the name is empty or no
    /// culture.
    Culture CurrentCulture() override;
    void SetCurrentCulture(const Culture& culture) override;
    const std::string& CurrentCultureName() const { return _currentCultureName; }
    /// Drops the held culture, which the next read looks up from the name.
    void SetCurrentCultureName(std::string name);

    LanguageSettingsCollection& LanguageSettings() override { return _languageSettingsCollection; }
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
    LanguageSettingsCollection _languageSettingsCollection;
    Culture _currentCulture;
    std::string _currentCultureName;
    bool _allowCultureFallback = true;
    bool _allowKeyReturn = true;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
};

} // namespace quillora::localization
