/*
 * Runs the fail screen from entrance to exit. OnLoaded stores the parameters, fades the shade in
 * and pops the widgets in one after another. A restart tap or a watched skip video then passes
 * through InternalClose, which locks input, and CloseAfterInterstitial, which may put an ad in
 * between, before Close plays the exit and hands the output on. _params is set in OnLoaded and
 * read again on the way out, so loading has to come before any closing by button. Calling Close
 * directly skips the interstitial.
 */
#include "game/screens/fail/FailScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/screens/ScreenMotion.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/ads/IAdsImpressionResult.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {

namespace {

// Entrance delays: with a Duration of 0.4 the text runs from 0.1 to 0.5, the restart button from
// 0.2 to 0.6 and the skip button from 0.3 to 0.7 seconds.
constexpr float TextDelay = 0.1f;
constexpr float RestartDelay = 0.2f;
constexpr float SkipDelay = 0.3f;
constexpr float CloseStep = 0.1f;
constexpr float ShadeOutSeconds = 0.5f;

using Motion = ScreenMotion;

} // namespace

void FailScreen::Describe(engine::TypeBuilder<FailScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &FailScreen::_shade);
    type.Field("_textHolder", &FailScreen::_textHolder);
    type.Field("_text", &FailScreen::_text);
    type.Field("_restartButton", &FailScreen::_restartButton);
    type.Field("_skipButton", &FailScreen::_skipButton);
}

void FailScreen::HandleCreated() {
    Base::HandleCreated();
    if (_restartButton) {
        _restartButton->OnClick.Subscribe(*this, [this] { OnRestartButtonClicked(); });
    }
    if (_skipButton) {
        _skipButton->SetAdsPlacement(SkipPlacement);
        _skipButton->AdImpressionCompleted.Subscribe(*this, &FailScreen::OnAdImpressionCompleted);
    }
    // Either pointer may be null here, since both buttons are optional in the scene.
    Motion::LiftForBanner({_restartButton.Get(), _skipButton.Get()}, BannerLift);
}

void FailScreen::DoShow(engine::Transform& transform, float duration, float delay) {
    Motion::PopIn(transform, duration, delay, this);
}

void FailScreen::DoHide(engine::Transform& transform, float duration, float delay) {
    Motion::PopOut(transform, duration, delay, this);
}

void FailScreen::OnLoaded(std::shared_ptr<Input> input) {
    // Null input becomes a default Input, so later code can read _params without a null check.
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    Base::OnLoaded(_params);
    ForceRebuildLayoutImmediate();
    if (engine::CanvasGroup* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        Motion::Fade(*shade, 1.0f, Duration, engine::Ease::OutQuad).SetId(Motion::TagOf(this));
    }
    if (_textHolder) {
        DoShow(_textHolder->GetTransform(), Duration, TextDelay);
    }
    if (_restartButton) {
        DoShow(_restartButton->GetTransform(), Duration, RestartDelay);
    }
    if (quillora::ui::RewardedVideoButtonModule* skip = _skipButton.Get()) {
        // The object is switched on or off explicitly, because Close later looks at its active
        // state to choose the exit timing.
        skip->GetSceneObject().SetActive(_params->ShowSkipButton);
        if (_params->ShowSkipButton) {
            DoShow(skip->GetTransform(), Duration, SkipDelay);
            // The offer is tracked only when the button is really shown.
            quillora::analytics::AnalyticsHelper::TrackRewardedVideoOffer(SkipPlacement);
        }
    }
}

void FailScreen::OnRestartButtonClicked() {
    InternalClose(Output{ResultCode::Restart}, 0.0f);
}

void FailScreen::OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule& module,
                                         const quillora::ads::IAdsImpressionResult& result) {
    (void)module;
    // A video that was not watched to the reward leaves the screen open, so the player can still
    // restart.
    if (result.IsWatched()) {
        InternalClose(Output{ResultCode::Skip}, 0.0f);
    }
}

// Both ways out meet here. The first one turns interaction off, so a second tap or a video result
// arriving later is dropped by the check at the top.
void FailScreen::InternalClose(Output output, float delay) {
    if (IsClosing() || !Interactable()) {
        return;
    }
    SetInteractable(false);
    engine::Ref<FailScreen> self(*this);
    engine::Tweens::Delay(
        *this, delay,
        [self, output] {
            // The screen may be destroyed before the delay ends; the reference then tests false
            // and nothing runs.
            if (self) {
                self->CloseAfterInterstitial(output);
            }
        },
        true);
}

void FailScreen::CloseAfterInterstitial(Output output) {
    quillora::ads::IAdsService* ads = quillora::ads::AdsService::Instance();
    // Without an ads service the screen closes directly, so a missing service can't keep the
    // player here.
    if (!_params->ShowInterstitial || ads == nullptr) {
        Close(output);
        return;
    }
    engine::Ref<FailScreen> self(*this);
    // The ad's result is ignored: shown or not, the screen closes with the output chosen earlier.
    ads->ShowInterstitial(InterstitialPlacement, [self, output](const quillora::ads::IAdsImpressionResult&) {
        if (self) {
            self->Close(output);
        }
    });
}

void FailScreen::KillTweens() {
    Motion::KillTweens({this, _shade.Get(), _textHolder.Get(), _restartButton.Get(), _skipButton.Get()});
}

void FailScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    // Entrance tweens still running would move the same widgets as the exit tweens, so they are
    // stopped first.
    KillTweens();
    float delay = CloseStep;
    if (quillora::ui::RewardedVideoButtonModule* skip = _skipButton.Get();
        skip != nullptr && skip->GetSceneObject().ActiveInHierarchy()) {
        DoHide(skip->GetTransform(), Duration, CloseStep);
        // A visible skip button leaves first, at 0.1, and pushes the rest back one step: restart
        // at 0.2 and text at 0.3. Without it they leave at 0.1 and 0.2.
        delay = CloseStep * 2.0f;
    }
    if (_restartButton) {
        DoHide(_restartButton->GetTransform(), Duration, delay);
    }
    if (_textHolder) {
        DoHide(_textHolder->GetTransform(), Duration, delay + CloseStep);
    }
    // The time passed is 0.7 with the skip button and 0.6 without, which matches the end of the
    // text's exit: 0.3 + 0.4 or 0.2 + 0.4.
    Motion::CloseAfterFade(*this, _shade.Get(), delay + ShadeOutSeconds, 0.0f, engine::Ease::InQuad, output);
}

} // namespace stowly
