#pragma once

#include "ui/services/ads/CommonAdsService_Runtime.h"
#include "ui/services/ads/IAdsServiceDevTools.h"

namespace quillora::ads {

/// The development build's ads service: the runtime form, except that a kind whose simulation is on is always
/// available and completes inside the show call with `Ok` and watched (the banner then shows nothing), leaving
/// input and music alone. The filters still apply. The switches start at the settings' ads-simulation switch.
class CommonAdsService_DevBuild final : public CommonAdsService_Runtime, public IAdsServiceDevTools {
public:
    explicit CommonAdsService_DevBuild(const AdsServiceConfig* config);

    bool SimulateInterstitialImpressions() const override { return _simulateInterstitial; }
    void SetSimulateInterstitialImpressions(bool simulate) override { _simulateInterstitial = simulate; }
    bool SimulateRewardedVideoImpressions() const override { return _simulateRewardedVideo; }
    void SetSimulateRewardedVideoImpressions(bool simulate) override { _simulateRewardedVideo = simulate; }
    bool SimulateBannerImpressions() const override { return _simulateBanner; }
    void SetSimulateBannerImpressions(bool simulate) override { _simulateBanner = simulate; }

protected:
    bool IsInterstitialAvailableImpl(std::string_view placement) override;
    void ShowInterstitialImpl(std::string_view placement, AdsCallback completion) override;
    bool IsRewardedVideoAvailableImpl(std::string_view placement) override;
    void ShowRewardedVideoImpl(std::string_view placement, AdsCallback completion) override;
    void ShowBannerImpl() override;
    bool ControlInputAndMusic() const override { return !_simulateInterstitial && !_simulateRewardedVideo; }

private:
    bool _simulateInterstitial = false;
    bool _simulateRewardedVideo = false;
    bool _simulateBanner = false;
};

} // namespace quillora::ads
