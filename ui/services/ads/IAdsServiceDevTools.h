#pragma once

namespace quillora::ads {

/// The development build's switches that replace impressions by an instant simulated success.
class IAdsServiceDevTools {
public:
    virtual ~IAdsServiceDevTools() = default;
    virtual bool SimulateInterstitialImpressions() const = 0;
    virtual void SetSimulateInterstitialImpressions(bool simulate) = 0;
    virtual bool SimulateRewardedVideoImpressions() const = 0;
    virtual void SetSimulateRewardedVideoImpressions(bool simulate) = 0;
    virtual bool SimulateBannerImpressions() const = 0;
    virtual void SetSimulateBannerImpressions(bool simulate) = 0;
};

} // namespace quillora::ads
