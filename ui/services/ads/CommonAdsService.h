#pragma once

#include <memory>
#include <string_view>

#include "ui/services/ads/AdsServiceConfig.h"
#include "ui/services/ads/IAdsService.h"

namespace quillora::ads {

/// The ads service's rules, over the `...Impl` operations of a derived form: filters first, then the ad itself;
/// one interstitial or rewarded video at a time (a second is refused with `ConcurentOperationDenied`, an
/// unavailable one with `AdsNotAvailable`, both at once and without logging); while one plays, the player's input
/// and the music are off, and afterwards both are back as they were before. An exception out of the caller's
/// callback is logged as "Suppressed exception (not a crash)." once the service is idle again. If a module never
/// closes its ad, the service stays busy. Main thread only.
class CommonAdsService : public IAdsService {
public:
    explicit CommonAdsService(const AdsServiceConfig* config);
    ~CommonAdsService() override;

    bool IsInterstitialAvailable(std::string_view placement) override;
    void ShowInterstitial(std::string_view placement, AdsCallback callback) override;
    bool IsRewardedVideoAvailable(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement, AdsCallback callback) override;
    /// Only when a banner filter is set and allows it.
    void ShowBanner() override;
    void HideBanner() override;

    /// Fetches what the service needs once the host's services are registered; nothing in the base.
    virtual void Run() {}

    /// False when no banner filter is set.
    bool IsBannerAvailable() const;
    /// The user-input service's switch; true (and setting does nothing) without that service.
    bool IsInputEnabled() const;
    void SetIsInputEnabled(bool enabled);
    /// The negation of the audio service's music mute.
    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool enabled);
    /// Whether an interstitial or rewarded video is playing.
    bool IsPlayingAds() const { return _state->isPlayingAds; }

    std::shared_ptr<IInterstitialAdsFilter> InterstitialFilter;
    std::shared_ptr<IRewardedVideoAdsFilter> RewardedVideoFilter;
    std::shared_ptr<IBannerAdsFilter> BannerFilter;

    static constexpr std::string_view SuppressedExceptionMessage = "Suppressed exception (not a crash).";

protected:
    virtual bool IsInterstitialAvailableImpl(std::string_view placement) = 0;
    virtual void ShowInterstitialImpl(std::string_view placement, AdsCallback completion) = 0;
    virtual bool IsRewardedVideoAvailableImpl(std::string_view placement) = 0;
    virtual void ShowRewardedVideoImpl(std::string_view placement, AdsCallback completion) = 0;
    virtual void ShowBannerImpl() = 0;
    virtual void HideBannerImpl() = 0;
    /// Whether input and music are switched off while an ad plays.
    virtual bool ControlInputAndMusic() const { return true; }

private:
    struct ImpressionState {
        bool isPlayingAds = false;
    };
    using ShowImpl = void (CommonAdsService::*)(std::string_view, AdsCallback);

    void ShowImpression(bool available, std::string_view placement, AdsCallback callback, ShowImpl show);

    std::shared_ptr<ImpressionState> _state = std::make_shared<ImpressionState>();
};

} // namespace quillora::ads
