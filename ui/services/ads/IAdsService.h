#pragma once

#include <string_view>

#include "ui/services/ads/AdsCallback.h"

namespace quillora::ads {

/// Interstitials, rewarded videos and the banner, each impression naming the spot that asks for it by a placement.
/// One interstitial or rewarded video at a time. Main thread only.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual bool IsInterstitialAvailable(std::string_view placement) = 0;
    virtual void ShowInterstitial(std::string_view placement, AdsCallback callback) = 0;
    virtual bool IsRewardedVideoAvailable(std::string_view placement) = 0;
    virtual void ShowRewardedVideo(std::string_view placement, AdsCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace quillora::ads
