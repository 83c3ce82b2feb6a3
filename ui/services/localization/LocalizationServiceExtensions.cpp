/*
 * Hands a configuration and an optional action to the single service instance while the host is
 * being built. The two shorter overloads fill in the missing argument and end in the full one.
 * Nothing is resolved here: the action and the choice of provider wait for
 * `LocalizationService::Run`.
 */
#include "ui/services/localization/LocalizationServiceExtensions.h"

#include "ui/services/localization/LocalizationServiceConfig.h"

namespace quillora::localization {

vantor::IAppHostBuilder&
LocalizationServiceExtensions::AddLocalizationService(vantor::IAppHostBuilder& builder,
                                                      std::shared_ptr<ILocalizationServiceConfig> config,
                                                      LocalizationService::ConfigAction configAction) {
    // A later call before `Run` replaces both the configuration and the action of an earlier one.
    LocalizationService::Instance().SetConfig(std::move(config), std::move(configAction));
    return builder;
}

vantor::IAppHostBuilder&
LocalizationServiceExtensions::AddLocalizationService(vantor::IAppHostBuilder& builder,
                                                      std::shared_ptr<ILocalizationServiceConfig> config) {
    // An empty action is skipped by `Run`.
    return AddLocalizationService(builder, std::move(config), nullptr);
}

vantor::IAppHostBuilder&
LocalizationServiceExtensions::AddLocalizationService(vantor::IAppHostBuilder& builder,
                                                      LocalizationService::ConfigAction configAction) {
    return AddLocalizationService(builder, std::make_shared<LocalizationServiceConfig>(), std::move(configAction));
}

} // namespace quillora::localization
