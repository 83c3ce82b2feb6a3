#pragma once

#include <memory>

#include "framework/hosting/IAppHostBuilder.h"
#include "ui/services/localization/LocalizationService.h"

namespace quillora::localization {

/// Host-builder steps that hand the localisation service its configuration; each returns the builder unchanged.
class LocalizationServiceExtensions {
public:
    static vantor::IAppHostBuilder& AddLocalizationService(vantor::IAppHostBuilder& builder,
                                                           std::shared_ptr<ILocalizationServiceConfig> config,
                                                           LocalizationService::ConfigAction configAction);
    static vantor::IAppHostBuilder& AddLocalizationService(vantor::IAppHostBuilder& builder,
                                                           std::shared_ptr<ILocalizationServiceConfig> config);
    /// A new configuration in code (fallback and key return on) with `configAction`.
    static vantor::IAppHostBuilder& AddLocalizationService(vantor::IAppHostBuilder& builder,
                                                           LocalizationService::ConfigAction configAction);
};

} // namespace quillora::localization
