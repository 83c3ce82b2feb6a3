#pragma once

#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "ui/services/ads/IBannerAdsServiceModule.h"
#include "ui/services/ads/IInterstitialAdsServiceModule.h"
#include "ui/services/ads/IRewardedVideoAdsServiceModule.h"

namespace quillora::pelora_tools {

/// The SDK's adverts behind the ads service. Interstitials close with `Ok` and watched; rewarded videos with `Ok`
/// and whether they were watched to the end. It never reports an error code: a failure shows as an unavailable or
/// a closed ad. A banner asked for before the SDK's load delay waits, one frame at a time, and shows then.
class PeloraAdsServiceModule final : public ads::IInterstitialAdsServiceModule,
                                     public ads::IRewardedVideoAdsServiceModule,
                                     public ads::IBannerAdsServiceModule {
public:
    ~PeloraAdsServiceModule() override;

    bool IsInterstitialAvailable(std::string_view placement) override;
    void ShowInterstitial(std::string_view placement, ads::AdsCallback callback) override;
    bool IsRewardedVideoAvailable(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement, ads::AdsCallback callback) override;
    void ShowBanner() override;
    /// Also stops and forgets a pending deferred show.
    void HideBanner() override;

    /// Whether a deferred banner show is waiting for the load delay.
    bool IsBannerShowPending() const;

private:
    std::shared_ptr<engine::CancellationTokenSource> _deferredBanner;
    std::shared_ptr<bool> _deferredBannerRunning;
};

} // namespace quillora::pelora_tools
