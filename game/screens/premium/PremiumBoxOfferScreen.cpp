/*
 * Runs an offer that ends in one boolean, whether the box opens. OnLoaded resets the state, hides
 * the box and both buttons, and starts staggered entrance tweens. After that the ticket/video
 * button, the close button or a back press fills _result and calls Close, which plays the exit
 * tweens and passes the output to CloseAfterFade. Both handlers and Close test IsClosing first, so
 * the first outcome wins and later events are ignored.
 */
#include "game/screens/premium/PremiumBoxOfferScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/level/LevelServices.h"
#include "game/screens/ScreenMotion.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "toolkit/haptics/HapticServiceExtensions.h"
#include "toolkit/haptics/IHapticService.h"
#include "ui/controls/QuillButton.h"

namespace stowly {

namespace {

// Close reuses ItemStep and HeaderDelay for its own stagger, so changing either value alters the
// exit as well as the entrance.
constexpr float BoxDelay = 0.1f;
constexpr float HeaderDelay = 0.2f;
constexpr float ItemStep = 0.1f;

using Motion = ScreenMotion;

} // namespace

void PremiumBoxOfferScreen::Describe(engine::TypeBuilder<PremiumBoxOfferScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &PremiumBoxOfferScreen::_shade);
    type.Field("_header", &PremiumBoxOfferScreen::_header);
    type.Field("_description", &PremiumBoxOfferScreen::_description);
    type.Field("_giftRewardedVideoButton", &PremiumBoxOfferScreen::_giftRewardedVideoButton);
    type.Field("_closeButton", &PremiumBoxOfferScreen::_closeButton);
    type.Field("_box", &PremiumBoxOfferScreen::_box);
}

void PremiumBoxOfferScreen::HandleCreated() {
    Base::HandleCreated();
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
    }
    // One placement string serves both the ad and the ticket route, here and again in Initialize
    // when the button is shown.
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get()) {
        module->SetAdsPlacement(Placement);
        module->SetTicketPlacement(Placement);
        module->TicketAdUseCompleted.Subscribe(*this, &PremiumBoxOfferScreen::OnTicketAdUseCompleted);
    }
}

void PremiumBoxOfferScreen::PopIn(engine::Transform& transform, float delay) {
    Motion::PopIn(transform, Duration, delay, this);
}

void PremiumBoxOfferScreen::PopOut(engine::Transform& transform, float delay) {
    Motion::PopOut(transform, Duration, delay, this);
}

void PremiumBoxOfferScreen::OnLoaded(std::shared_ptr<Input> input) {
    // A null input becomes a default one, so _params is set for the rest of the screen's life.
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    _result = Output{};
    if (_box) {
        _box->GetSceneObject().SetActive(false);
    }
    if (_giftRewardedVideoButton) {
        _giftRewardedVideoButton->GetSceneObject().SetActive(false);
    }
    if (_closeButton) {
        _closeButton->GetSceneObject().SetActive(false);
        _closeButton->SetInteractable(false);
    }
    Base::OnLoaded(_params);
    ForceRebuildLayoutImmediate();
    if (engine::CanvasGroup* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        Motion::Fade(*shade, 1.0f, Duration, FadeInEase).SetId(Motion::TagOf(shade));
    }
    if (engine::Image* box = _box.Get()) {
        box->GetSceneObject().SetActive(true);
        PopIn(box->GetTransform(), BoxDelay);
    }
    float delay = HeaderDelay;
    if (_header) {
        PopIn(_header->GetTransform(), delay);
    }
    // The description moves the shared delay from 0.2 to 0.3 and the button then starts together
    // with it. Without a description the button starts at 0.2, beside the header.
    if (_description) {
        delay += ItemStep;
        PopIn(_description->GetTransform(), delay);
    }
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get()) {
        module->GetSceneObject().SetActive(true);
        module->Initialize(Placement, Placement);
        PopIn(module->GetTransform(), delay);
    }
    if (quillora::ui::QuillButton* close = _closeButton.Get()) {
        Motion::ShowLate(*close, CloseButtonDelay, Duration);
    }
}

void PremiumBoxOfferScreen::OnCloseButtonClicked() {
    if (IsClosing()) {
        return;
    }
    SetInteractable(false);
    _result.ShouldOpenBox = false;
    Close(_result);
}

void PremiumBoxOfferScreen::OnTicketAdUseCompleted(bool isTicket, bool isWatched) {
    (void)isTicket;
    if (IsClosing()) {
        return;
    }
    // Unlike the close button, this path can end either way: an unwatched video also closes the
    // screen, but with ShouldOpenBox false and no haptic.
    _result.ShouldOpenBox = isWatched;
    Close(_result);
    if (isWatched) {
        if (quillora::IHapticService* haptics = LevelServices::Haptics()) {
            quillora::HapticServiceExtensions::DoSuccess(*haptics);
        }
    }
}

void PremiumBoxOfferScreen::KillTweens() {
    Motion::KillTweens(
        {this, _shade.Get(), _closeButton.Get(), _header.Get(), _description.Get(), _giftRewardedVideoButton.Get()});
}

void PremiumBoxOfferScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    // Entrance tweens must stop before the exit tweens start. The close button's fade below
    // carries a tag that KillTweens clears, so killing later would cancel that fade too.
    KillTweens();
    // OnLoaded hides the close button and ShowLate brings it in after CloseButtonDelay, so an
    // early close can find it inactive and skips the fade.
    if (quillora::ui::QuillButton* close = _closeButton.Get();
        close != nullptr && close->GetSceneObject().ActiveSelf()) {
        Motion::Fade(*close, 0.0f, Duration, FadeOutEase).SetId(Motion::TagOf(close));
    }
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get();
        module != nullptr && module->GetSceneObject().ActiveSelf()) {
        PopOut(module->GetTransform(), 0.0f);
    }
    if (_header) {
        PopOut(_header->GetTransform(), 0.0f);
    }
    // Exit runs from the outer parts towards the box: button and header at 0, description at 0.1,
    // box at 0.2. Without a description the box leaves at 0.1. The shade's closing fade gets the
    // same final delay as the box.
    float delay = ItemStep;
    if (_description) {
        PopOut(_description->GetTransform(), delay);
        delay = HeaderDelay;
    }
    if (_box) {
        PopOut(_box->GetTransform(), delay);
    }
    Motion::CloseAfterFade(*this, _shade.Get(), Duration, delay, FadeOutEase, output);
}

void PremiumBoxOfferScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    if (Motion::BackPressCloses(args, Interactable(), _closeButton.Get())) {
        OnCloseButtonClicked();
    }
}

} // namespace stowly
