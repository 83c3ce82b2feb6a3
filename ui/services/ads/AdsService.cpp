/*
 * Supplies a default ads service in two steps: the first binds it in the host's container if none
 * is there, the second starts it.
 */
#include "ui/services/ads/AdsService.h"

#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/settings/QuillGameSettings.h"
#include "ui/services/ads/CommonAdsService_DevBuild.h"

namespace quillora::ads {

bool AdsService::TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost,
                                            const AdsServiceConfig* config) {
    vantor::ioc::IServiceContainer& container = appHost->ServiceContainer();
    // An `IAdsService` bound earlier wins: nothing is created and false tells the caller so.
    if (vantor::ioc::ContainsAbstraction<IAdsService>(container)) {
        return false;
    }
    std::shared_ptr<CommonAdsService> service;
    // The choice is made at run time from the game settings, so those must be available before
    // this call.
    if (QuillGameSettings::Instance()->IsDevelopmentBuild()) {
        service = std::make_shared<CommonAdsService_DevBuild>(config);
    } else {
        service = std::make_shared<CommonAdsService_Runtime>(config);
    }
    vantor::ioc::CreateService(container, service).ExclusivelyBindTo<IAdsService>().AsSingleton();
    return true;
}

void AdsService::TryRunDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost) {
    const std::shared_ptr<IAdsService> service = vantor::ioc::GetService<IAdsService>(appHost->ServiceContainer());
    // Only services built on `CommonAdsService` are started here; another implementation, or a
    // null service, fails the cast and is left alone.
    if (auto* common = dynamic_cast<CommonAdsService*>(service.get())) {
        common->Run();
    }
}

} // namespace quillora::ads
