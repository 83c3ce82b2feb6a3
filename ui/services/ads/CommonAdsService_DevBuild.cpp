/*
 * Puts simulation in front of the real ad modules: each operation here tests its own switch and
 * either answers on the spot or falls through to the runtime form. The base class applies its
 * filters before these show operations run, so they hold for simulated ads too.
 */
#include "ui/services/ads/CommonAdsService_DevBuild.h"

#include "toolkit/settings/QuillGameSettings.h"
#include "ui/services/ads/AdsImpressionResult.h"

namespace quillora::ads {

CommonAdsService_DevBuild::CommonAdsService_DevBuild(const AdsServiceConfig* config)
    : CommonAdsService_Runtime(config) {
    // Read once, at construction; a later change of the setting does not reach the three switches,
    // which then move only through their setters.
    const bool simulate = QuillGameSettings::Instance()->GetDevelopmentBuildSettings().IsAdsSimulationEnabled();
    _simulateInterstitial = simulate;
    _simulateRewardedVideo = simulate;
    _simulateBanner = simulate;
}

bool CommonAdsService_DevBuild::IsInterstitialAvailableImpl(std::string_view placement) {
    return _simulateInterstitial || CommonAdsService_Runtime::IsInterstitialAvailableImpl(placement);
}

void CommonAdsService_DevBuild::ShowInterstitialImpl(std::string_view placement, AdsCallback completion) {
    if (_simulateInterstitial) {
        // Runs the base class's completion inside this call, so the caller's callback has already
        // run when ShowInterstitial returns.
        completion(AdsImpressionResult(true));
        return;
    }
    CommonAdsService_Runtime::ShowInterstitialImpl(placement, std::move(completion));
}

bool CommonAdsService_DevBuild::IsRewardedVideoAvailableImpl(std::string_view placement) {
    return _simulateRewardedVideo || CommonAdsService_Runtime::IsRewardedVideoAvailableImpl(placement);
}

void CommonAdsService_DevBuild::ShowRewardedVideoImpl(std::string_view placement, AdsCallback completion) {
    if (_simulateRewardedVideo) {
        completion(AdsImpressionResult(true));
        return;
    }
    CommonAdsService_Runtime::ShowRewardedVideoImpl(placement, std::move(completion));
}

void CommonAdsService_DevBuild::ShowBannerImpl() {
    // Hiding has no simulated form and reaches the module either way.
    if (!_simulateBanner) {
        CommonAdsService_Runtime::ShowBannerImpl();
    }
}

} // namespace quillora::ads
