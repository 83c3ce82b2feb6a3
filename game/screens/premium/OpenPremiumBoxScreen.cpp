/*
 * Runs a screen that offers to open a box for a watched video and reports the choice as
 * ShouldOpenBox. OnLoaded resets the state and animates the parts in. The close button and the
 * back press end in CloseWith(false), a watched video in CloseWith(true); CloseWith records the
 * answer and passes it to Close, which plays the exit.
 */
#include "game/screens/premium/OpenPremiumBoxScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/screens/ScreenMotion.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/services/ads/IAdsImpressionResult.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {

namespace {

// How long the text waits before popping in; the open button shares this delay when there is a
// text.
constexpr float TextDelay = 0.1f;

using Motion = ScreenMotion;

} // namespace

void OpenPremiumBoxScreen::Describe(engine::TypeBuilder<OpenPremiumBoxScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &OpenPremiumBoxScreen::_shade);
    type.Field("_text", &OpenPremiumBoxScreen::_text);
    type.Field("_openBoxButton", &OpenPremiumBoxScreen::_openBoxButton);
    type.Field("_closeButton", &OpenPremiumBoxScreen::_closeButton);
}

void OpenPremiumBoxScreen::HandleCreated() {
    Base::HandleCreated();
    if (_closeButton) {
        // Handlers are attached at creation rather than in OnLoaded, so loading the screen again
        // doesn't subscribe them twice.
        _closeButton->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
    }
    if (quillora::ui::RewardedVideoButtonModule* module = _openBoxButton.Get()) {
        module->SetAdsPlacement(Placement);
        module->AdImpressionCompleted.Subscribe(*this, &OpenPremiumBoxScreen::OnAdImpressionCompleted);
    }
}

void OpenPremiumBoxScreen::OnLoaded(std::shared_ptr<Input> input) {
    // A null input is replaced by a default one, so _params is set from here on.
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    // Clears the answer left by an earlier load.
    _result = Output{};
    if (_openBoxButton) {
        _openBoxButton->GetSceneObject().SetActive(false);
    }
    if (_closeButton) {
        _closeButton->GetSceneObject().SetActive(false);
        // The close button starts hidden and disabled; ShowLate at the end brings it in after
        // CloseButtonDelay.
        _closeButton->SetInteractable(false);
    }
    Base::OnLoaded(_params);
    ForceRebuildLayoutImmediate();
    if (engine::CanvasGroup* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        Motion::Fade(*shade, 1.0f, Duration, FadeInEase).SetId(Motion::TagOf(shade));
    }
    if (engine::Text* text = _text.Get()) {
        Motion::PopIn(text->GetTransform(), Duration, TextDelay, this);
    }
    if (quillora::ui::RewardedVideoButtonModule* module = _openBoxButton.Get()) {
        module->GetSceneObject().SetActive(true);
        // Without a text there is nothing to wait for, so the button pops in at once.
        Motion::PopIn(module->GetTransform(), Duration, _text ? TextDelay : 0.0f, this);
        // The offer is tracked only when there is a button to present it, once per load.
        quillora::analytics::AnalyticsHelper::TrackRewardedVideoOffer(Placement);
    }
    if (quillora::ui::QuillButton* close = _closeButton.Get()) {
        Motion::ShowLate(*close, CloseButtonDelay, Duration);
    }
}

void OpenPremiumBoxScreen::CloseWith(bool shouldOpenBox) {
    // The first answer wins: once closing has begun, a late video result or a second tap can't
    // overwrite _result.
    if (IsClosing()) {
        return;
    }
    _result.ShouldOpenBox = shouldOpenBox;
    SetInteractable(false);
    Close(_result);
}

void OpenPremiumBoxScreen::OnCloseButtonClicked() {
    CloseWith(false);
}

void OpenPremiumBoxScreen::OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule& module,
                                                   const quillora::ads::IAdsImpressionResult& result) {
    (void)module;
    // An unwatched video leaves the screen open, so the player can try again or close it.
    if (result.IsWatched()) {
        CloseWith(true);
    }
}

void OpenPremiumBoxScreen::KillTweens() {
    Motion::KillTweens({this, _shade.Get(), _closeButton.Get(), _text.Get()});
}

void OpenPremiumBoxScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    // The entrance animations may still be running on an early close and would work against the
    // fades below, so they are stopped first.
    KillTweens();
    if (quillora::ui::QuillButton* close = _closeButton.Get();
        close != nullptr && close->GetSceneObject().ActiveSelf()) {
        Motion::Fade(*close, 0.0f, Duration, FadeOutEase).SetId(Motion::TagOf(close));
    }
    if (engine::Text* text = _text.Get()) {
        Motion::PopOut(text->GetTransform(), Duration, 0.0f, this);
    }
    Motion::CloseAfterFade(*this, _shade.Get(), Duration, 0.0f, FadeOutEase, output);
}

void OpenPremiumBoxScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    // An accepted back press takes the close button's path, so it too reports that the box stays
    // shut.
    if (Motion::BackPressCloses(args, Interactable(), _closeButton.Get())) {
        OnCloseButtonClicked();
    }
}

} // namespace stowly
