#pragma once

#include <string_view>

#include "ui/services/ads/AdsCallback.h"

namespace quillora::ads {

/// The ad network's side of rewarded videos. `ShowRewardedVideo` calls `callback` once, when the video closes.
class IRewardedVideoAdsServiceModule {
public:
    virtual ~IRewardedVideoAdsServiceModule() = default;
    virtual bool IsRewardedVideoAvailable(std::string_view placement) = 0;
    virtual void ShowRewardedVideo(std::string_view placement, AdsCallback callback) = 0;
};

} // namespace quillora::ads
