/*
 * Passes advert requests to the SDK and adapts its callbacks to the ads service's result type.
 * Interstitials and rewarded videos go straight through, while a banner requested too early starts
 * a per-frame wait that calls back into the module. The cancellation source and the shared flag
 * describe that wait: hiding the banner or destroying the module cancels it, and the flag keeps a
 * second request from starting another.
 */
#include "ui/pelora/PeloraAdsServiceModule.h"

#include "engine/async/Tasks.h"
#include "engine/core/Time.h"
#include "pelora/Pelora.h"
#include "ui/services/ads/AdsImpressionResult.h"

namespace quillora::pelora_tools {
namespace {

// Strictly greater: at exactly the delay the banner still waits.
bool IsBannerLoaded() {
    return engine::Time::TimeSinceStart() > pelora::Pelora::BannerLoadDelay();
}

/// Checks once a frame until the banner may show, then asks for it again.
engine::Task<void> ShowBannerWhenLoaded(PeloraAdsServiceModule* module, std::shared_ptr<bool> running,
                                        engine::CancellationToken token) {
    while (!IsBannerLoaded()) {
        co_await engine::Tasks::Yield(token);
    }
    *running = false;
    // The loop has just seen the delay pass, so this call takes the direct branch instead of
    // starting a new wait.
    module->ShowBanner();
}

} // namespace

PeloraAdsServiceModule::~PeloraAdsServiceModule() {
    if (_deferredBanner != nullptr) {
        _deferredBanner->Cancel();
    }
}

bool PeloraAdsServiceModule::IsInterstitialAvailable(std::string_view placement) {
    // An empty placement is answered here as unavailable, without asking the SDK.
    return !placement.empty() && pelora::Pelora::IsInterstitialAvailable(placement);
}

void PeloraAdsServiceModule::ShowInterstitial(std::string_view placement, ads::AdsCallback callback) {
    // Stays empty when the caller gave no callback, so the wrapper never calls an empty function.
    std::function<void()> onClosed;
    if (callback) {
        onClosed = [callback = std::move(callback)] { callback(ads::AdsImpressionResult(true)); };
    }
    pelora::Pelora::ShowInterstitial(placement, std::move(onClosed));
}

bool PeloraAdsServiceModule::IsRewardedVideoAvailable(std::string_view placement) {
    return !placement.empty() && pelora::Pelora::IsRewardedVideoAvailable(placement);
}

void PeloraAdsServiceModule::ShowRewardedVideo(std::string_view placement, ads::AdsCallback callback) {
    // Here the SDK gets a wrapper in either case, and the check for an empty callback happens when
    // the video ends.
    pelora::Pelora::ShowRewardedVideo(placement, [callback = std::move(callback)](bool watched) {
        if (callback) {
            callback(ads::AdsImpressionResult(watched));
        }
    });
}

void PeloraAdsServiceModule::ShowBanner() {
    if (IsBannerLoaded()) {
        pelora::Pelora::ShowBanner();
        return;
    }
    if (IsBannerShowPending()) {
        return;
    }
    // The token and the flag outlive the wait, so that a module gone meanwhile is never touched: its destructor
    // cancels the wait first.
    _deferredBanner = std::make_shared<engine::CancellationTokenSource>();
    _deferredBannerRunning = std::make_shared<bool>(true);
    ShowBannerWhenLoaded(this, _deferredBannerRunning, _deferredBanner->Token());
}

void PeloraAdsServiceModule::HideBanner() {
    pelora::Pelora::HideBanner();
    // Without this, a wait started earlier would bring the banner up after it was hidden.
    if (_deferredBanner != nullptr) {
        _deferredBanner->Cancel();
        _deferredBanner.reset();
        _deferredBannerRunning.reset();
    }
}

bool PeloraAdsServiceModule::IsBannerShowPending() const {
    return _deferredBannerRunning != nullptr && *_deferredBannerRunning;
}

} // namespace quillora::pelora_tools
