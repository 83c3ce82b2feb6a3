#pragma once

#include <string_view>

namespace quillora::ads {

/// The game's permission for interstitial impressions by placement.
class IInterstitialAdsFilter {
public:
    virtual ~IInterstitialAdsFilter() = default;
    virtual bool IsInterstitialAllowed(std::string_view placement) const = 0;
};

} // namespace quillora::ads
