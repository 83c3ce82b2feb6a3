#pragma once

#include <string_view>

namespace quillora::ads {

/// The game's permission for rewarded-video impressions by placement.
class IRewardedVideoAdsFilter {
public:
    virtual ~IRewardedVideoAdsFilter() = default;
    virtual bool IsRewardedVideoAllowed(std::string_view placement) const = 0;
};

} // namespace quillora::ads
