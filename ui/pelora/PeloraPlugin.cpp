/*
 * Registers the SDK-backed services while the host is being configured, and finishes their setup
 * in the run step once the SDK reports that it is ready. The two steps share
 * `_localizationProvider`, so `ConfigureAsync` must come before `RunAsync`.
 */
#include "ui/pelora/PeloraPlugin.h"

#include "engine/async/Tasks.h"
#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "pelora/Pelora.h"
#include "ui/pelora/AppReviewServiceModule.h"
#include "ui/pelora/PeloraAdsServiceModule.h"
#include "ui/pelora/PeloraCardPresenter.h"
#include "ui/pelora/PeloraLocalizationProvider.h"

namespace quillora::pelora_tools {
namespace {

// The provider and token are taken by value so that the coroutine owns them across its
// suspensions.
engine::Task<void> WaitForSdk(std::shared_ptr<PeloraLocalizationProvider> provider, engine::CancellationToken token) {
    // Cancellation is checked only while waiting; if the SDK is already initialised, the setup
    // below runs without looking at the token.
    while (!pelora::Pelora::IsInitialized()) {
        token.ThrowIfCancellationRequested();
        co_await engine::Tasks::Yield();
    }
    pelora::Pelora::HideBanner();
    // Has to follow the wait, since it reads the SDK's remote row and current language.
    provider->Initialize();
    PeloraCardPresenter::Install();
}

} // namespace

std::vector<vantor::AppHostLayer> PeloraPlugin::Layers() const {
    return {vantor::AppHostLayer::CommonServiceModules};
}

engine::Task<void> PeloraPlugin::ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer,
                                                engine::CancellationToken) {
    vantor::ioc::IServiceContainer& container = appHost->ServiceContainer();
    // One module instance serves all three ads interfaces.
    vantor::ioc::CreateService(container, std::make_shared<PeloraAdsServiceModule>())
        .ExclusivelyBindTo<ads::IInterstitialAdsServiceModule>()
        .ExclusivelyBindTo<ads::IRewardedVideoAdsServiceModule>()
        .ExclusivelyBindTo<ads::IBannerAdsServiceModule>()
        .AsSingleton();
    // Kept in the member as well as the container, so that the run step initialises the same
    // instance that the services use.
    _localizationProvider = std::make_shared<PeloraLocalizationProvider>();
    vantor::ioc::CreateService(container, _localizationProvider)
        .BindTo<localization::ILocalizationProvider>()
        .AsSingleton();
    vantor::ioc::CreateService<AppReviewServiceModule>(container)
        .BindTo<app_review::IAppReviewServiceModule>()
        .AsSingleton();
    // Only ever raises the order: 1500 becomes 2000, while 2500 stays.
    if (pelora::Pelora::CanvasSortingOrder() < MinSortingOrder) {
        pelora::Pelora::SetCanvasSortingOrder(MinSortingOrder);
    }
    return engine::Task<void>::Completed();
}

engine::Task<void> PeloraPlugin::RunAsync(std::shared_ptr<vantor::IAppHost>, vantor::AppHostLayer,
                                          engine::CancellationToken cancellationToken) {
    return WaitForSdk(_localizationProvider, std::move(cancellationToken));
}

} // namespace quillora::pelora_tools
