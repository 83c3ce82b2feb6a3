#pragma once

#include <memory>

#include "ui/services/ads/CommonAdsService.h"
#include "ui/services/ads/IBannerAdsServiceModule.h"
#include "ui/services/ads/IInterstitialAdsServiceModule.h"
#include "ui/services/ads/IRewardedVideoAdsServiceModule.h"

namespace quillora::ads {

/// The ads service over the ad modules of the host's container, fetched by `Run`. Without a module, its kind is
/// never available and the banner operations do nothing.
class CommonAdsService_Runtime : public CommonAdsService {
public:
    using CommonAdsService::CommonAdsService;

    void Run() override;

protected:
    bool IsInterstitialAvailableImpl(std::string_view placement) override;
    void ShowInterstitialImpl(std::string_view placement, AdsCallback completion) override;
    bool IsRewardedVideoAvailableImpl(std::string_view placement) override;
    void ShowRewardedVideoImpl(std::string_view placement, AdsCallback completion) override;
    void ShowBannerImpl() override;
    void HideBannerImpl() override;

private:
    std::shared_ptr<IInterstitialAdsServiceModule> _interstitialService;
    std::shared_ptr<IRewardedVideoAdsServiceModule> _rewardedVideoService;
    std::shared_ptr<IBannerAdsServiceModule> _bannerService;
};

} // namespace quillora::ads
