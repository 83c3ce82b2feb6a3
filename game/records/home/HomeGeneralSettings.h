#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// The tuning shared by every home: message bubbles, the skin shop's video reward and cool-downs, price rounding,
/// when the home opens and its edge scrolling. The remote configuration merges into it key by key.
class HomeGeneralSettings {
public:
    /// Stored under the field names ("_messageAutoHide", ... "_scrollSpeed").
    static void Describe(engine::TypeBuilder<HomeGeneralSettings>& type);

    bool MessageAutoHide() const { return _messageAutoHide; }
    float MessageAutoHideTime() const { return _messageAutoHideTime; }
    int AdsBaseReward() const { return _adsBaseReward; }
    float AdsRewardMultiplierStep() const { return _adsRewardMultiplierStep; }
    int AdsRewardMultiplierPeriod() const { return _adsRewardMultiplierPeriod; }
    int AdsRewardMax() const { return _adsRewardMax; }
    int AdsCooldownInner() const { return _adsCooldownInner; }
    int AdsCooldownGlobal() const { return _adsCooldownGlobal; }
    int AdsChain() const { return _adsChain; }
    /// The rounding unit of home prices and rewards: the stored value, or 1 when it is below 2.
    int HomeRoundPrice() const { return _homeRoundPrice < MinRoundPrice ? 1 : _homeRoundPrice; }
    /// The city shows its home button once the level number exceeds this.
    int HomeAfterLevel() const { return _homeAfterLevel; }
    float ScrollSpeed() const { return _scrollSpeed; }

private:
    static constexpr int MinRoundPrice = 2;

    bool _messageAutoHide = false;
    float _messageAutoHideTime = 5.0f;      // seconds
    int _adsBaseReward = 360;               // gems
    float _adsRewardMultiplierStep = 0.03f; // growth per period
    int _adsRewardMultiplierPeriod = 10;    // bought objects per growth step
    int _adsRewardMax = 0;                  // cap when above 0
    int _adsCooldownInner = 60;             // seconds
    int _adsCooldownGlobal = 120;           // seconds
    int _adsChain = 3;                      // videos in a chain
    int _homeRoundPrice = 2;
    int _homeAfterLevel = 3;
    float _scrollSpeed = 10.0f;
};

} // namespace stowly::home
