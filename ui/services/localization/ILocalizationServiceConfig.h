#pragma once

#include <memory>

#include "ui/services/localization/Culture.h"
#include "ui/services/localization/ILocalizationProvider.h"
#include "ui/services/localization/LanguageSettingsCollection.h"

namespace quillora::localization {

/// How the localisation service is set up at start-up.
class ILocalizationServiceConfig {
public:
    virtual ~ILocalizationServiceConfig() = default;
    /// The culture to start in; empty for the process's.
    virtual Culture CurrentCulture() = 0;
    virtual void SetCurrentCulture(const Culture& culture) = 0;
    virtual LanguageSettingsCollection& LanguageSettings() = 0;
    virtual void SetLanguageSettings(LanguageSettingsCollection settings) = 0;
    /// A provider of the configuration's own; null to take the one in the host's container.
    virtual std::shared_ptr<ILocalizationProvider> LocalizationProvider() const = 0;
    virtual void SetLocalizationProvider(std::shared_ptr<ILocalizationProvider> provider) = 0;
    /// A text in another culture than the current one is accepted.
    virtual bool AllowCultureFallback() const = 0;
    virtual void SetAllowCultureFallback(bool allow) = 0;
    /// A key without a text is shown as itself rather than failing.
    virtual bool AllowKeyReturn() const = 0;
    virtual void SetAllowKeyReturn(bool allow) = 0;
};

} // namespace quillora::localization
