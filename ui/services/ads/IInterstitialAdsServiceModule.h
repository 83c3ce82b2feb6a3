#pragma once

#include <string_view>

#include "ui/services/ads/AdsCallback.h"

namespace quillora::ads {

/// The ad network's side of interstitials. `ShowInterstitial` calls `callback` once, when the ad closes.
class IInterstitialAdsServiceModule {
public:
    virtual ~IInterstitialAdsServiceModule() = default;
    virtual bool IsInterstitialAvailable(std::string_view placement) = 0;
    virtual void ShowInterstitial(std::string_view placement, AdsCallback callback) = 0;
};

} // namespace quillora::ads
