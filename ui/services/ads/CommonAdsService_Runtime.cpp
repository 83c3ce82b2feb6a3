/*
 * Connects the base class's rules to the ad modules found in the service container. Run must come
 * first: until then the three pointers are null, which reads as no ad available and turns the
 * banner calls into no-ops.
 */
#include "ui/services/ads/CommonAdsService_Runtime.h"

#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"

namespace quillora::ads {

void CommonAdsService_Runtime::Run() {
    // Looked up once and kept, so a module registered after this call is not seen until Run is
    // called again.
    vantor::ioc::IServiceContainer& container = vantor::AppHost::ServiceContainer();
    _interstitialService = vantor::ioc::GetService<IInterstitialAdsServiceModule>(container);
    _rewardedVideoService = vantor::ioc::GetService<IRewardedVideoAdsServiceModule>(container);
    _bannerService = vantor::ioc::GetService<IBannerAdsServiceModule>(container);
}

bool CommonAdsService_Runtime::IsInterstitialAvailableImpl(std::string_view placement) {
    return _interstitialService != nullptr && _interstitialService->IsInterstitialAvailable(placement);
}

void CommonAdsService_Runtime::ShowInterstitialImpl(std::string_view placement, AdsCallback completion) {
    // Without a module the completion is not called and the base class would stay busy;
    // ShowImpression gets here only after the availability check, which already needs the module.
    if (_interstitialService != nullptr) {
        _interstitialService->ShowInterstitial(placement, std::move(completion));
    }
}

bool CommonAdsService_Runtime::IsRewardedVideoAvailableImpl(std::string_view placement) {
    return _rewardedVideoService != nullptr && _rewardedVideoService->IsRewardedVideoAvailable(placement);
}

void CommonAdsService_Runtime::ShowRewardedVideoImpl(std::string_view placement, AdsCallback completion) {
    if (_rewardedVideoService != nullptr) {
        _rewardedVideoService->ShowRewardedVideo(placement, std::move(completion));
    }
}

void CommonAdsService_Runtime::ShowBannerImpl() {
    if (_bannerService != nullptr) {
        _bannerService->ShowBanner();
    }
}

void CommonAdsService_Runtime::HideBannerImpl() {
    if (_bannerService != nullptr) {
        _bannerService->HideBanner();
    }
}

} // namespace quillora::ads
