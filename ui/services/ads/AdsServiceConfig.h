#pragma once

#include <memory>

#include "ui/services/ads/IBannerAdsFilter.h"
#include "ui/services/ads/IInterstitialAdsFilter.h"
#include "ui/services/ads/IRewardedVideoAdsFilter.h"

namespace quillora::ads {

/// The game's filters for the ads service; each may be null.
struct AdsServiceConfig {
    std::shared_ptr<IInterstitialAdsFilter> InterstitialFilter;
    std::shared_ptr<IRewardedVideoAdsFilter> RewardedVideoFilter;
    std::shared_ptr<IBannerAdsFilter> BannerFilter;
};

} // namespace quillora::ads
