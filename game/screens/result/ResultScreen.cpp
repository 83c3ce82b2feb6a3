/*
 * Shows the level result, pays the reward once and closes with what the player received. OnLoaded
 * fills the controls from the input, then AnimateIn takes one of two paths: straight to the photo
 * and reward, or through gift progress, where a full gift leads to an unlock step before the
 * reward. Both paths meet in ShowCurrencyRewardControl. The close, next and multiplied-reward
 * buttons end in GiveReward, which sets _paid, and then InternalClose, which waits before calling
 * Close. Callbacks that may outlive the screen hold a Ref and test it before use.
 */
#include "game/screens/result/ResultScreen.h"

#include <fmt/format.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ISprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/ioc/ServiceSingleton.h"
#include "game/effects/Confetti.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/gifts/BaseGiftController.h"
#include "game/gifts/GiftBoxController.h"
#include "game/gifts/GiftItemController.h"
#include "game/gifts/GiftViewType.h"
#include "game/records/GameSaveData.h"
#include "game/screens/ScreenMotion.h"
#include "game/screens/controls/TicketCurrencyRewardControl.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/hud/Announcer.h"
#include "game/screens/hud/GameHudManager.h"
#include "toolkit/audio/IAudioService.h"
#include "ui/controls/QuillButton.h"
#include "ui/localisation/LocalizedTextModule.h"
#include "ui/services/appreview/AppReviewService.h"

namespace stowly {

namespace {

// With a caption the chain runs: caption at 0.1, stars at 0.25, photo border at 0.3, reward
// control at 0.3. Without one, everything after the caption moves 0.1 earlier.
constexpr float CaptionDelay = 0.1f;
constexpr float StepDelay = 0.1f;
constexpr float PhotoDelay = 0.05f;
constexpr float GiftPopSeconds = 0.4f;
// Added to the current delay before the gift bar starts to fill, so the gift has time to pop in
// first: with a caption the fill begins at 0.2 + 0.7 = 0.9, while the pop runs from 0.1 to 0.5.
constexpr float GiftFillDelay = 0.7f;

using Motion = ScreenMotion;

// Requires that the save data exists by the time a reward is paid. The HUD, audio and feedback
// library are optional by contrast, and each use tests them for null.
GameSaveData& Save() {
    return *GameSaveData::Instance();
}

} // namespace

void result::ResultScreenInput::Describe(engine::TypeBuilder<ResultScreenInput>& type) {
    type.Field("Reward", &ResultScreenInput::Reward);
    type.Field("RewardMultiplier", &ResultScreenInput::RewardMultiplier);
    type.Field("StarsReward", &ResultScreenInput::StarsReward);
    type.Field("LevelSize", &ResultScreenInput::LevelSize);
}

void ResultScreen::Describe(engine::TypeBuilder<ResultScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &ResultScreen::_shade);
    type.Field("_caption", &ResultScreen::_caption);
    type.Field("_giftPercent", &ResultScreen::_giftPercent);
    type.Field("_giftViewController", &ResultScreen::_giftViewController);
    type.Field("_giftBoxController", &ResultScreen::_giftBoxController);
    type.Field("_announcer", &ResultScreen::_announcer);
    type.Field("_ticketCurrencyRewardControl", &ResultScreen::_ticketCurrencyRewardControl);
    type.Field("_giftRewardedVideoButton", &ResultScreen::_giftRewardedVideoButton);
    type.Field("_nextButton", &ResultScreen::_nextButton);
    type.Field("_closeButton", &ResultScreen::_closeButton);
    type.Field("_galleryButton", &ResultScreen::_galleryButton);
    type.Field("_closeButtonText", &ResultScreen::_closeButtonText);
    type.Field("_roomPhoto", &ResultScreen::_roomPhoto);
    type.Field("_roomPhotoBorder", &ResultScreen::_roomPhotoBorder);
    type.Field("_starsRoot", &ResultScreen::_starsRoot);
    type.Field("_stars", &ResultScreen::_stars);
    type.Field("_confetti", &ResultScreen::_confetti);
}

void ResultScreen::HandleCreated() {
    Base::HandleCreated();
    // Close and next share one handler, because both mean taking the plain reward.
    // ShowCurrencyRewardControl decides which of them the player sees.
    for (quillora::ui::QuillButton* button : {_closeButton.Get(), _nextButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
        }
    }
    if (TicketCurrencyRewardControl* control = _ticketCurrencyRewardControl.Get()) {
        if (TicketRewardedVideoButtonModule* module = control->Button()) {
            // Placements only: the offer is evaluated (and reported) when it is shown.
            module->SetAdsPlacement(RewardedPlacement);
            module->SetTicketPlacement(RewardedPlacement);
            module->TicketAdUseCompleted.Subscribe(*this, &ResultScreen::OnTicketAdUseCompleted);
        }
    }
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get()) {
        module->SetAdsPlacement(GiftRewardedPlacement);
        module->SetTicketPlacement(GiftRewardedPlacement);
        module->TicketAdUseCompleted.Subscribe(*this, &ResultScreen::OnGiftTicketAdUseCompleted);
    }
    LiftForBanner();
}

void ResultScreen::LiftForBanner() {
    Motion::LiftForBanner(
        {_ticketCurrencyRewardControl.Get(), _closeButton.Get(), _caption.Get(), _roomPhotoBorder.Get()}, BannerLift);
}

// Returns null when the matching reference is not set, which callers handle by skipping the gift
// steps. It throws only for a type outside the two cases.
BaseGiftController* ResultScreen::GetGiftController(GiftViewType type) const {
    switch (type) {
    case GiftViewType::GiftItem:
        return _giftViewController.Get();
    case GiftViewType::GiftBox:
        return _giftBoxController.Get();
    }
    throw engine::NotSupportedError(fmt::format("Gift type '{}' is not implemented.", static_cast<int>(type)));
}

void ResultScreen::OnLoaded(std::shared_ptr<Input> input) {
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    // Clearing the result and the paid flag together lets a fresh load pay again; _paid otherwise
    // stays set from the first payout on.
    _result = {};
    _paid = false;
    const Input& params = *_params;

    if (TicketCurrencyRewardControl* control = _ticketCurrencyRewardControl.Get()) {
        control->Hide(false, 0.0f, 0.0f);
        if (GameHudManager* hud = GameHudManager::Instance()) {
            const quillora::CurrencyDefinition& definition =
                hud->GetCurrencyDefinition(static_cast<int>(params.Currency));
            // The HUD lives for the whole run, so the control may point at its definition without owning it.
            control->SetCurrency(std::shared_ptr<const quillora::ICurrency>(std::shared_ptr<void>(), &definition));
        }
        control->SetReward(params.Reward);
        // The offer shows the factor that the screen pays, whatever the remote configuration makes it.
        control->SetRewardMultiplier(params.RewardMultiplier);
        if (!params.RewardText.empty() && control->RewardText() != nullptr) {
            control->RewardText()->SetText(params.RewardText);
        }
    }
    if (quillora::ui::LocalizedTextModule* text = _closeButtonText.Get()) {
        const std::string reward = std::to_string(params.Reward);
        // Replaces the first "{0}", three characters long, with the reward: "Take {0}" with a
        // reward of 50 becomes "Take 50". Text without the placeholder passes through unchanged.
        // The reward is captured by value because the formatter can run after OnLoaded has
        // returned.
        auto insertReward = [reward](std::string value) {
            if (const auto at = value.find("{0}"); at != std::string::npos) {
                value.replace(at, 3, reward);
            }
            return value;
        };
        text->SetFormatter([insertReward](const quillora::localization::Culture&, const std::string& value) {
            return insertReward(value);
        });
        // The same replacement is applied to the text used when the localisation service is
        // inactive, so both routes show the amount.
        text->SetInactiveServiceText(insertReward(text->InactiveServiceText()));
    }
    _giftController = GetGiftController(params.GiftViewType);
    Motion::SetActive(_giftPercent.Get(), false);
    Motion::SetActive(_giftRewardedVideoButton.Get(), false);
    Motion::SetActive(_giftController.Get(), false);
    // This sets only the starting fill. ShowGiftProgress later animates from here to GiftProgress
    // plus GiftProgressDiff.
    if (params.ShowGiftProgress && _giftController) {
        _giftController->SetGift(params.GiftType);
        _giftController->SetProgress(params.GiftProgress);
    }
    if (auto* audio = vantor::ioc::ServiceNullableSingleton<quillora::IAudioService>::Instance()) {
        audio->StopMusic();
    }
    Motion::SetActive(_announcer.Get(), false);
    Motion::SetActive(_nextButton.Get(), false);
    Motion::SetActive(_closeButton.Get(), false);
    if (_closeButton) {
        _closeButton->SetInteractable(false);
    }
    // Stars with an index below LevelSize are shown: a size of 2 turns on indices 0 and 1. The
    // index is cast to a signed int so that a negative size hides every star instead of wrapping
    // to a huge unsigned value.
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        Motion::SetActive(_stars[i].Get(), static_cast<int>(i) < params.LevelSize);
    }
    if (params.RoomPhoto != nullptr && _roomPhoto) {
        _roomPhoto->SetSprite(params.RoomPhoto.get());
        _roomPhoto->SetColor(engine::Color::White()); // the authored colour stands in while there is no photo
    }
    if (_confetti) {
        _confetti->Show();
    }
    if (const auto library = FeedbacksLibrary::Instance()) {
        library->GiftProgressComplete().Play();
    }
    // The controls are filled and hidden before the base load and the forced layout pass, and the
    // entrance starts last, so the tweens begin from positions that are already laid out.
    Base::OnLoaded(_params);
    ForceRebuildLayoutImmediate();
    AnimateIn();
}

void ResultScreen::DoShow(engine::Transform& transform, float duration, float delay) {
    Motion::PopIn(transform, duration, delay, this);
}

void ResultScreen::DoHide(engine::Transform& transform, float duration, float delay) {
    Motion::PopOut(transform, duration, delay, this);
}

void ResultScreen::AnimateIn() {
    if (engine::CanvasGroup* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        // Tagged with the screen, not the shade, so KillTweens stops it through its `this` entry.
        Motion::Fade(*shade, 1.0f, Duration, engine::Ease::OutQuad).SetId(Motion::TagOf(this));
    }
    float delay = CaptionDelay;
    if (_caption) {
        DoShow(_caption->GetTransform(), Duration, CaptionDelay);
        delay = CaptionDelay + StepDelay;
    }
    // The gift path returns early and skips ShowRoomPhoto, so the stars and photo border get no
    // entrance tween when gift progress is shown.
    if (_params->ShowGiftProgress) {
        ShowGiftProgress(delay);
        return;
    }
    ShowRoomPhoto(delay);
    ShowCurrencyRewardControl(delay + StepDelay);
}

void ResultScreen::ShowRoomPhoto(float delay) {
    delay += PhotoDelay;
    if (_starsRoot) {
        DoShow(_starsRoot->GetTransform(), Duration, delay);
    }
    if (_roomPhotoBorder) {
        DoShow(_roomPhotoBorder->GetTransform(), Duration, delay + PhotoDelay);
    }
    Motion::SetActive(_galleryButton.Get(), false);
}

void ResultScreen::ShowCurrencyRewardControl(float delay) {
    // Hiding the gift button here also changes what a close press means: OnCloseButtonClicked
    // reads its active state to tell declining the gift from taking the reward.
    Motion::SetActive(_giftRewardedVideoButton.Get(), false);
    if (_params->Reward > 0) {
        if (TicketCurrencyRewardControl* control = _ticketCurrencyRewardControl.Get()) {
            if (TicketRewardedVideoButtonModule* module = control->Button()) {
                module->Initialize("", "");
            }
            control->Show(true, Duration, delay);
        }
        ShowCloseButton();
        return;
    }
    // With nothing to multiply, only the next button is offered and ShowCloseButton is not called.
    // OnLoaded left the close button non-interactable, and OnBackButtonPressed passes that button
    // to BackPressCloses, so it is enabled here for the back press.
    if (_closeButton) {
        _closeButton->SetInteractable(true);
    }
    if (quillora::ui::QuillButton* next = _nextButton.Get()) {
        next->GetSceneObject().SetActive(true);
        next->SetInteractable(true);
        DoShow(next->GetTransform(), Duration, delay);
    }
}

void ResultScreen::ShowCloseButton() {
    if (quillora::ui::QuillButton* close = _closeButton.Get()) {
        Motion::ShowLate(*close, CloseButtonDelay, Duration);
    }
}

// Animates the gift bar and chooses the next step by whether it reaches 1. From 0.5 with a gain of
// 0.25 the target is 0.75, so the reward appears alongside the fill. From 0.75 with the same gain
// it is 1.0, so the screen is locked and the gift offer waits for the animation's callback.
// Without a gift controller it goes straight to the reward.
void ResultScreen::ShowGiftProgress(float delay) {
    BaseGiftController* gift = _giftController.Get();
    if (gift == nullptr) {
        ShowCurrencyRewardControl(delay);
        return;
    }
    const float target = _params->GiftProgress + _params->GiftProgressDiff;
    gift->GetSceneObject().SetActive(true);
    // A gift view that draws its own progress does not need the separate percent label.
    if (!gift->IsProgressViewEmbedded() && _giftPercent) {
        _giftPercent->GetSceneObject().SetActive(true);
        DoShow(_giftPercent->GetTransform(), Duration, delay);
    }
    DoShow(gift->GetTransform(), GiftPopSeconds, StepDelay);
    const bool fills = target >= 1.0f;
    engine::Ref<ResultScreen> self(*this);
    gift->SetProgressWithAnimation(target, delay + GiftFillDelay, Duration, [self, fills] {
        if (self && fills) {
            self->SetInteractable(true);
            self->ShowGiftOffer(0.0f);
        }
    });
    // Locked while a full bar is animating, so that the player cannot move on before the offer
    // appears; the callback unlocks the screen first and then shows the offer.
    if (fills) {
        SetInteractable(false);
    } else {
        ShowCurrencyRewardControl(delay);
    }
}

// A gift that needs no video is unlocked at once. Otherwise the button and the late close button
// are shown, and the outcome arrives through OnGiftTicketAdUseCompleted or, when declined,
// OnCloseButtonClicked.
void ResultScreen::ShowGiftOffer(float delay) {
    if (!_params->GiftForRewardedVideo) {
        SetGiftOfferResult(true, delay);
        return;
    }
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get()) {
        module->GetSceneObject().SetActive(true);
        module->Initialize("", "");
        DoShow(module->GetTransform(), Duration, delay);
    }
    ShowCloseButton();
}

// Records the gift outcome, then continues to the reward in every branch. A declined gift goes
// there directly, while an unlocked one first plays the opening animation with input locked. Each
// path that locks the screen must unlock it again, including the one without a gift controller, or
// the reward buttons would stay dead.
void ResultScreen::SetGiftOfferResult(bool isUnlocked, float delay) {
    _result.IsGiftUnlocked = isUnlocked;
    if (!isUnlocked) {
        Motion::SetActive(_giftRewardedVideoButton.Get(), false);
        ShowCurrencyRewardControl(delay);
        return;
    }
    SetInteractable(false);
    Motion::SetActive(_giftRewardedVideoButton.Get(), false);
    BaseGiftController* gift = _giftController.Get();
    if (gift == nullptr) {
        SetInteractable(true);
        ShowCurrencyRewardControl(delay);
        return;
    }
    engine::Ref<ResultScreen> self(*this);
    gift->OpenGiftBoxWithAnimation([self, delay] {
        if (self) {
            self->SetInteractable(true);
            self->ShowCurrencyRewardControl(delay);
        }
    });
}

void ResultScreen::OnCloseButtonClicked() {
    // While the gift button is active this press only declines the gift; nothing is paid and the
    // screen stays open. The player needs a second press, on the reward step, to collect and
    // leave.
    if (Motion::IsActive(_giftRewardedVideoButton.Get())) {
        SetGiftOfferResult(false, 0.0f);
        return;
    }
    // InternalClose leaves the screen up for CloseDelay after a payout, and this flag stops
    // another press in that window from paying twice.
    if (_paid) {
        return;
    }
    _result.Reward = _params->Reward;
    _result.StarsReward = _params->StarsReward;
    GiveReward(_result.Reward, _result.StarsReward, CurrencyPlacement);
    InternalClose(_result, CloseDelay);
}

void ResultScreen::OnTicketAdUseCompleted(bool isTicket, bool isWatched) {
    (void)isTicket;
    // An unwatched video changes nothing here, so the player can try again or take the plain
    // reward.
    if (!isWatched || _paid) {
        return;
    }
    // Only the currency is multiplied: a reward of 50 with a multiplier of 3 pays 150, while the
    // stars are paid as given.
    _result.Reward = _params->Reward * _params->RewardMultiplier;
    _result.StarsReward = _params->StarsReward;
    GiveReward(_result.Reward, _result.StarsReward, X3CurrencyPlacement);
    InternalClose(_result, CloseDelay);
}

void ResultScreen::OnGiftTicketAdUseCompleted(bool isTicket, bool isWatched) {
    (void)isTicket;
    // Unlike the multiplied reward, an unwatched video counts as declining the gift and moves on
    // to the reward.
    SetGiftOfferResult(isWatched, 0.0f);
}

// Lets the currency effect start at the reward number when there is one, and at the screen's own
// position otherwise.
engine::Vector3 ResultScreen::RewardSourcePosition() const {
    const TicketCurrencyRewardControl* control = _ticketCurrencyRewardControl.Get();
    if (control != nullptr && control->RewardValueText() != nullptr) {
        return control->RewardValueText()->GetTransform().Position();
    }
    return GetTransform().Position();
}

void ResultScreen::GiveReward(int reward, int starsReward, const std::string& currencyPlacement) {
    // Set before anything is paid, so both payout handlers refuse from this point on.
    _paid = true;
    const Currency currency = _params->Currency;
    // The save changes before the HUD effect starts, because the effect is given a getter that
    // reads the balance from the save. The payout itself does not depend on the HUD being present.
    Save().ChangeCurrency(static_cast<int>(currency), reward, currencyPlacement);
    GameHudManager* hud = GameHudManager::Instance();
    if (hud != nullptr) {
        hud->SetCurrencyWithFx(
            currency, reward, [currency] { return Save().GetCurrency(static_cast<int>(currency)); },
            RewardSourcePosition(), CountUpSeconds);
    }
    // Stars are skipped when zero, and their effect starts from the star row if it exists, not
    // from the reward number.
    if (starsReward != 0) {
        Save().ChangeStars(starsReward, currencyPlacement);
        if (hud != nullptr) {
            const engine::Vector3 source = _starsRoot ? _starsRoot->GetTransform().Position() : RewardSourcePosition();
            hud->SetCurrencyWithFx(
                Currency::Stars, starsReward, [] { return Save().GetStars(); }, source, CountUpSeconds);
        }
    }
    if (const auto library = FeedbacksLibrary::Instance()) {
        library->FlyingCurrency().Play();
    }
}

// Locks the screen and closes it after `delay`, leaving time for the currency effect. The output
// and the review flag are copied into the callback, so it does not read _params later.
void ResultScreen::InternalClose(Output output, float delay) {
    SetInteractable(false);
    const bool allowReview = _params->AllowToShowRateApp;
    engine::Ref<ResultScreen> self(*this);
    engine::Tweens::Delay(
        *this, delay,
        [self, output, allowReview] {
            quillora::app_review::AppReviewService& review = quillora::app_review::AppReviewService::Instance();
            // A review is requested only if the input allows it, none has been shown before and
            // the service permits one now. This comes before the Ref test because it does not use
            // the screen.
            if (allowReview && !review.HasImpressions() && review.IsImpressionAllowed()) {
                review.TryRequestReview();
            }
            if (self) {
                self->Close(output);
            }
        },
        true)
        .SetId(Motion::TagOf(this));
}

void ResultScreen::KillTweens() {
    Motion::KillTweens({this, _shade.Get(), _closeButton.Get(), _nextButton.Get(), _caption.Get(), _giftPercent.Get(),
                        _giftController.Get(), _giftRewardedVideoButton.Get()});
}

void ResultScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    // A call without an argument passes a default Output, which is replaced by _result so that a
    // recorded reward or unlocked gift still reaches the caller.
    if (output == Output{}) {
        output = _result;
    }
    ClosingStarted();
    // Must come before the exit tweens, since the fade of the close button uses a tag from the
    // same list and would be cancelled with the entrance.
    KillTweens();
    if (Motion::IsActive(_announcer.Get())) {
        _announcer->Hide();
    }
    if (quillora::ui::QuillButton* close = _closeButton.Get(); Motion::IsActive(close)) {
        Motion::Fade(*close, 0.0f, Duration, engine::Ease::InQuad).SetId(Motion::TagOf(close));
    }
    if (quillora::ui::QuillButton* next = _nextButton.Get(); Motion::IsActive(next)) {
        DoHide(next->GetTransform(), Duration, 0.0f);
    }
    // Delays add up only for parts that are there. With a visible reward control and a percent
    // label, the photo, stars and caption leave at 0.1, the label at 0.2, and the shade's fade
    // gets 0.2. With neither, all of these use 0.
    float delay = 0.0f;
    if (TicketCurrencyRewardControl* control = _ticketCurrencyRewardControl.Get(); control && control->IsVisible()) {
        control->Hide(true, Duration, StepDelay);
        delay = StepDelay;
    }
    // The casts give the three different pointer types one common type, which the braced list
    // needs for its element type to be deduced.
    for (engine::Component* item :
         {static_cast<engine::Component*>(_roomPhotoBorder.Get()), static_cast<engine::Component*>(_starsRoot.Get()),
          static_cast<engine::Component*>(_caption.Get())}) {
        if (item != nullptr) {
            DoHide(item->GetTransform(), Duration, delay);
        }
    }
    if (_giftPercent) {
        DoHide(_giftPercent->GetTransform(), Duration, delay + StepDelay);
        delay += StepDelay;
    }
    if (Motion::IsActive(_giftController.Get())) {
        DoHide(_giftController->GetTransform(), GiftPopSeconds, StepDelay);
    }
    FinishClosing(output, delay);
}

void ResultScreen::FinishClosing(Output output, float delay) {
    Motion::CloseAfterFade(*this, _shade.Get(), Duration, delay, engine::Ease::InQuad, output);
}

void ResultScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    if (Motion::BackPressCloses(args, Interactable(), _closeButton.Get())) {
        OnCloseButtonClicked();
    }
}

void ResultScreen::HandleDestroyed() {
    // Tweens are killed before the base teardown, so a delayed close still waiting is dropped
    // along with the running animations.
    KillTweens();
    Base::HandleDestroyed();
}

} // namespace stowly
