/*
 * Takes interstitials and rewarded videos through one path: a show call tests the busy flag, asks
 * the filter and then the derived form for an ad, and ShowImpression silences the game and starts
 * the ad through a member pointer. The completion it hands over undoes those steps before calling
 * the caller back. Both kinds share the flag in _state, so a rewarded video also blocks an
 * interstitial. The banner stays outside this path and touches neither the flag nor input or
 * music.
 */
#include "ui/services/ads/CommonAdsService.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "toolkit/audio/AudioService.h"
#include "toolkit/input/UserInputService.h"
#include "ui/services/ads/AdsImpressionResult.h"

namespace quillora::ads {

// The filter pointers are copied, so config need not outlive this call; a null config leaves all
// three null.
CommonAdsService::CommonAdsService(const AdsServiceConfig* config) {
    if (config != nullptr) {
        InterstitialFilter = config->InterstitialFilter;
        RewardedVideoFilter = config->RewardedVideoFilter;
        BannerFilter = config->BannerFilter;
    }
}

CommonAdsService::~CommonAdsService() = default;

bool CommonAdsService::IsInterstitialAvailable(std::string_view placement) {
    if (InterstitialFilter != nullptr && !InterstitialFilter->IsInterstitialAllowed(placement)) {
        return false;
    }
    return IsInterstitialAvailableImpl(placement);
}

bool CommonAdsService::IsRewardedVideoAvailable(std::string_view placement) {
    if (RewardedVideoFilter != nullptr && !RewardedVideoFilter->IsRewardedVideoAllowed(placement)) {
        return false;
    }
    return IsRewardedVideoAvailableImpl(placement);
}

void CommonAdsService::ShowInterstitial(std::string_view placement, AdsCallback callback) {
    // Tested before availability, so that while an ad plays neither filter nor module is asked and
    // the caller gets the busy code, not AdsNotAvailable.
    if (_state->isPlayingAds) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::ConcurentOperationDenied));
        }
        return;
    }
    ShowImpression(IsInterstitialAvailable(placement), placement, std::move(callback),
                   &CommonAdsService::ShowInterstitialImpl);
}

void CommonAdsService::ShowRewardedVideo(std::string_view placement, AdsCallback callback) {
    if (_state->isPlayingAds) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::ConcurentOperationDenied));
        }
        return;
    }
    ShowImpression(IsRewardedVideoAvailable(placement), placement, std::move(callback),
                   &CommonAdsService::ShowRewardedVideoImpl);
}

void CommonAdsService::ShowImpression(bool available, std::string_view placement, AdsCallback callback, ShowImpl show) {
    if (!available) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::AdsNotAvailable));
        }
        return;
    }
    // Set before show, because the completion can run inside that call, as it does for simulated
    // ads; set afterwards, the flag would stay true with no ad playing.
    _state->isPlayingAds = true;
    // Empty means untouched: the choice made here holds until the completion, even if
    // ControlInputAndMusic answers differently by then. With music already muted, musicBefore is
    // false and the completion leaves it muted.
    std::optional<bool> inputBefore;
    std::optional<bool> musicBefore;
    if (ControlInputAndMusic()) {
        inputBefore = IsInputEnabled();
        musicBefore = IsMusicEnabled();
        SetIsInputEnabled(false);
        SetIsMusicEnabled(false);
    }
    // The service is a container singleton that lives for the run; the state is shared so that a completion
    // arriving late finds it all the same.
    std::shared_ptr<ImpressionState> state = _state;
    // Held by pointer so that copies of the completion share one flag. A repeated call must not
    // restore old input and music values or clear the busy flag under a later ad.
    auto completed = std::make_shared<bool>(false);
    (this->*show)(placement, [this, state, completed, inputBefore, musicBefore,
                              callback = std::move(callback)](const IAdsImpressionResult& result) {
        if (*completed) {
            return;
        }
        *completed = true;
        if (inputBefore) {
            SetIsInputEnabled(*inputBefore);
        }
        if (musicBefore) {
            SetIsMusicEnabled(*musicBefore);
        }
        // Cleared before the callback, so the callback may start the next ad at once.
        state->isPlayingAds = false;
        if (!callback) {
            return;
        }
        try {
            callback(result);
        } catch (...) {
            engine::Log::Error("{}", SuppressedExceptionMessage);
            engine::Log::Exception(std::current_exception());
        }
    });
}

void CommonAdsService::ShowBanner() {
    if (IsBannerAvailable()) {
        ShowBannerImpl();
    }
}

// No filter check, so a banner already shown can be hidden after the filter has begun to refuse.
void CommonAdsService::HideBanner() {
    HideBannerImpl();
}

bool CommonAdsService::IsBannerAvailable() const {
    // A missing filter refuses here, whereas the other two kinds take a missing filter as
    // permission.
    return BannerFilter != nullptr && BannerFilter->IsBannerAllowed();
}

bool CommonAdsService::IsInputEnabled() const {
    const IUserInputService* input = UserInputService::Instance();
    return input == nullptr || input->IsEnabled();
}

void CommonAdsService::SetIsInputEnabled(bool enabled) {
    if (IUserInputService* input = UserInputService::Instance()) {
        input->SetIsEnabled(enabled);
    }
}

bool CommonAdsService::IsMusicEnabled() const {
    return !AudioService::Instance().MuteMusic();
}

void CommonAdsService::SetIsMusicEnabled(bool enabled) {
    AudioService::Instance().SetMuteMusic(!enabled);
}

} // namespace quillora::ads
