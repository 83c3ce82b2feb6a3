/*
 * Drives the in-level HUD by switching scene objects on and off and passing taps on to stages,
 * screens and popups. HandleCreated loads the counter icons, subscribes the button handlers and
 * sets the first visibility; after that HandleUpdate picks the hint button anew on each frame in
 * which the level has an active room. Widgets are optional references tested before use, so a HUD
 * without one skips that part. The complete and next buttons share ShowButton and HideButton,
 * whose animations are tied to the button itself, and their taps run whichever action was stored
 * last.
 */
#include "game/screens/hud/GameHudManager.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/customisation/CustomizePanel.h"
#include "game/items/places/InvalidStuffBadge.h"
#include "game/items/places/MoveHint.h"
#include "game/level/Level.h"
#include "game/level/stages/AbstractStage.h"
#include "game/manager/GameManager.h"
#include "game/pins/PinManager.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/screens/CurrencyIcons.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/flying/FlyingCurrencyFx.h"
#include "game/screens/hud/Announcer.h"
#include "game/screens/hud/BoxButton.h"
#include "game/screens/hud/DebugControls.h"
#include "game/screens/hud/PremiumBoxPopup.h"
#include "game/screens/hud/RoomProgressPanel.h"
#include "game/screens/settings/SettingsScreen.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/controls/QuillButton.h"

namespace stowly {
namespace {

// Switches the whole scene object, not just the component. Taking null lets callers pass the Get()
// of an optional reference without a test of their own.
void SetObjectActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetSceneObject().SetActive(active);
    }
}

} // namespace

// The strings are the stored names and are independent of the member names: "UIBox" fills _uiBox.
// Changing a string cuts the field off from data stored under the old one. _settingsButtonMode is
// not registered, so it starts at the enum's zero value until SetSettingsButtonMode is called.
void GameHudManager::Describe(engine::TypeBuilder<GameHudManager>& type) {
    type.Base<quillora::ui::HudManager>();
    type.Field("_settingButton", &GameHudManager::_settingButton);
    type.Field("_pauseButton", &GameHudManager::_pauseButton);
    type.Field("_hintTicketRewardedVideoButtonModule", &GameHudManager::_hintTicketRewardedVideoButtonModule);
    type.Field("_freeHintButton", &GameHudManager::_freeHintButton);
    type.Field("_completeButton", &GameHudManager::_completeButton);
    type.Field("_nextButton", &GameHudManager::_nextButton);
    type.Field("_announcer", &GameHudManager::_announcer);
    type.Field("_progress", &GameHudManager::_progress);
    type.Field("_invalidStuffBadge", &GameHudManager::_invalidStuffBadge);
    type.Field("_premiumBoxPopup", &GameHudManager::_premiumBoxPopup);
    type.Field("_customizePanel", &GameHudManager::_customizePanel);
    type.Field("_moveHint", &GameHudManager::_moveHint);
    type.Field("_debugControls", &GameHudManager::_debugControls);
    type.Field("UIBox", &GameHudManager::_uiBox);
    type.Field("_isSettingsButtonVisible", &GameHudManager::_isSettingsButtonVisible);
}

GameHudManager* GameHudManager::Instance() {
    return GetInstanceOnScene<GameHudManager>(true);
}

void GameHudManager::HandleCreated() {
    HudManager::HandleCreated();
    LoadCounterIcons();
    BindButtons();
    // Placements and the subscription are set once here, while Initialize is called again and
    // again later by SetLevelControlsVisible and UpdateHintButtons.
    if (_hintTicketRewardedVideoButtonModule) {
        _hintTicketRewardedVideoButtonModule->SetAdsPlacement(HintPlacement);
        _hintTicketRewardedVideoButtonModule->SetTicketPlacement(HintPlacement);
        _hintTicketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(*this,
                                                                             &GameHudManager::OnTicketAdUseCompleted);
    }
    HideButton(_completeButton.Get());
    if (_invalidStuffBadge) {
        _invalidStuffBadge->Hide();
    }
    if (_moveHint) {
        _moveHint->Hide();
    }
    SetObjectActive(_debugControls.Get(), false);
    if (_customizePanel) {
        _customizePanel->SetActive(false);
    }
    UpdateSettingsButton();
}

void GameHudManager::LoadCounterIcons() {
    // There is no count to loop to: the end is found by the out-of-range error of either lookup.
    // With three counters, indices 0 to 2 get their icons and index 3 throws, which ends the
    // method normally.
    for (int index = 0;; ++index) {
        try {
            quillora::ui::CurrencyControl& counter = GetCurrencyControl(index);
            const auto sprite = CurrencyIcons::Load(&GetCurrencyDefinition(index));
            CurrencyIcons::Apply(counter.GetImage(), sprite.get());
        } catch (const engine::ArgumentOutOfRangeError&) {
            return;
        }
    }
}

// The complete and next buttons are bound to fixed handlers, not to the stages' actions, so a
// stage can swap its action at any time without touching the subscription.
void GameHudManager::BindButtons() {
    if (_settingButton) {
        _settingButton->OnClick.Subscribe(*this, &GameHudManager::OnSettingsButtonClicked);
    }
    if (_pauseButton) {
        _pauseButton->OnClick.Subscribe(*this, &GameHudManager::OnPauseButtonClicked);
    }
    if (_freeHintButton) {
        _freeHintButton->OnClick.Subscribe(*this, &GameHudManager::ShowFreeHint);
    }
    if (_completeButton) {
        _completeButton->OnClick.Subscribe(*this, &GameHudManager::OnCompleteLevelClick);
    }
    if (_nextButton) {
        _nextButton->OnClick.Subscribe(*this, &GameHudManager::OnNextButtonClick);
    }
}

void GameHudManager::SetIsSettingsButtonVisible(bool visible) {
    _isSettingsButtonVisible = visible;
    UpdateSettingsButton();
}

void GameHudManager::SetSettingsButtonMode(settings::SettingsScreenMode mode) {
    _settingsButtonMode = mode;
    UpdateSettingsButton();
}

void GameHudManager::Init() {
    if (_premiumBoxPopup) {
        _premiumBoxPopup->Hide();
    }
}

// With `visible` true both hint buttons are switched on here, but only until the next HandleUpdate
// with an active room, where UpdateHintButtons leaves at most one of them on. Without an active
// room the state set here stays.
void GameHudManager::SetLevelControlsVisible(bool visible) {
    SetObjectActive(_hintTicketRewardedVideoButtonModule.Get(), visible);
    if (visible && _hintTicketRewardedVideoButtonModule) {
        _hintTicketRewardedVideoButtonModule->Initialize("", "");
    }
    SetObjectActive(_freeHintButton.Get(), visible);
    SetRoomProgressVisible(visible);
}

void GameHudManager::SetRoomProgressVisible(bool visible) {
    SetObjectActive(_progress.Get(), visible);
}

void GameHudManager::ShowCompleteButton(std::function<void()> onClick) {
    // Stored before the button is looked at, so a call while the button is already shown still
    // replaces the action, although ShowButton then returns early.
    _completeButtonClickCallback = std::move(onClick);
    if (_completeButton) {
        ShowButton(*_completeButton);
    }
}

void GameHudManager::HideCompleteButton() {
    HideButton(_completeButton.Get());
}

void GameHudManager::ShowNextButton(std::function<void()> onClick) {
    _nextButtonClickCallback = std::move(onClick);
    if (_nextButton) {
        ShowButton(*_nextButton);
    }
}

void GameHudManager::HideNextButton() {
    HideButton(_nextButton.Get());
}

// Pops the button in from scale 0 to 1 and then lets it pulse until HideButton stops it. Both
// tweens run under one id made from the button's address, so a single Kill reaches whichever of
// them is active.
void GameHudManager::ShowButton(quillora::ui::QuillButton& button) {
    engine::SceneObject& object = button.GetSceneObject();
    // An active button is left as it is; starting over would drop its scale to 0 and make it pop
    // in again at every repeated call.
    if (object.ActiveSelf()) {
        return;
    }
    object.SetActive(true);
    const engine::TweenId id(&button);
    engine::Tweens::Kill(id);
    engine::Transform& transform = button.GetTransform();
    transform.SetLocalScale(engine::Vector3::Zero());
    // The completion callback runs half a second later, when the button may be gone, so it holds a
    // reference it can test instead of the plain one.
    engine::Ref<quillora::ui::QuillButton> target(button);
    engine::TransformTweens::Scale(transform, 1.0f, ButtonShowDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled(true)
        .SetId(id)
        .OnComplete([target, id] {
            // The pulse starts only after the pop-in has ended, so the two do not animate the same
            // transform at once. It takes over the same id to stay within reach of HideButton.
            if (target) {
                quillora::UiMotionExtensions::AnimateBounceInfinite(target->GetTransform(), ButtonPulseValue,
                                                                    ButtonPulseSpeed)
                    .SetId(id);
            }
        });
}

// Ends the pop-in or the pulse and deactivates the object. The inactive state matters to
// ShowButton, which plays the pop-in only for a button it finds inactive.
void GameHudManager::HideButton(quillora::ui::QuillButton* button) {
    if (button == nullptr) {
        return;
    }
    engine::Tweens::Kill(engine::TweenId(button));
    button->GetSceneObject().SetActive(false);
}

// Hiding comes before the action because the action may show the button again for the next step.
// In the other order ShowButton would find the button still active and do nothing, and the hide
// would then remove it.
void GameHudManager::OnCompleteLevelClick() {
    HideButton(_completeButton.Get());
    // A copy, so that an action that shows the button again with a new action runs to its end unharmed.
    if (std::function<void()> action = _completeButtonClickCallback) {
        action();
    }
}

// Follows the same order as the complete button: hide, copy the action, run the copy.
void GameHudManager::OnNextButtonClick() {
    HideButton(_nextButton.Get());
    if (std::function<void()> action = _nextButtonClickCallback) {
        action();
    }
}

// The enum's numeric value is used as the counter's index, so the order of the currencies must
// match the order of the counters in the HUD.
void GameHudManager::SetCurrency(stowly::Currency currency, int value, float duration) {
    try {
        GetCurrencyControl(static_cast<int>(currency)).SetValueTo(value, duration);
    } catch (const engine::ArgumentOutOfRangeError&) {
        // A HUD without that counter has nothing to show.
    }
}

// Prepares the flight and hands it to FlyingCurrencyFx; the counter itself changes only in the
// callbacks, once icons arrive.
void GameHudManager::SetCurrencyWithFx(stowly::Currency currency, int increaseAmount, std::function<int()> valueGetter,
                                       const engine::Vector3& sourcePosition, float counterIncreaseDuration) {
    FlyingCurrencyFx::ShowOptions options;
    options.SetCurrency(currency);
    options.SetCurrencyAmount(increaseAmount);
    quillora::ui::CurrencyControl* counter = options.CurrencyControl();
    // Without a counter or a target position nothing flies, the counter keeps its value and
    // `valueGetter` is never called.
    if (counter == nullptr || !options.TargetPosition()) {
        return;
    }
    options.SourcePosition = sourcePosition;
    // The source takes the target's depth, so the icons start in the same z plane as the counter
    // they fly to.
    options.SourcePosition.z = options.TargetPosition()->z;
    options.SetCurrencyControlOnTop = true;
    engine::Ref<GameHudManager> self(*this);
    // The value is read at the first arrival, not now. If a balance of 100 gains 20 and 5 are
    // spent while the icons fly, the counter goes to 115 rather than to an outdated 120. The HUD
    // reference is tested because the HUD may be gone by then.
    options.FirstHitCallback = [self, currency, valueGetter = std::move(valueGetter), counterIncreaseDuration] {
        if (self && valueGetter) {
            self->SetCurrency(currency, valueGetter(), counterIncreaseDuration);
        }
    };
    engine::Ref<quillora::ui::CurrencyControl> squeezed(*counter);
    // Runs at each arrival, so the counter and its root are tested every time and not once at the
    // start.
    options.FlyEndRepeatFx = [squeezed] {
        if (squeezed && squeezed->Root() != nullptr) {
            quillora::UiMotionExtensions::AnimateBounceSimple(squeezed->Root()->GetTransform(), CounterSqueezeScale,
                                                              CounterSqueezeDuration);
        }
    };
    FlyingCurrencyFx::Show(options);
}

// Without a level or an active room the hint buttons keep the state they were last given.
void GameHudManager::HandleUpdate() {
    const Level* level = Level::Current();
    if (level != nullptr && level->ActiveRoom() != nullptr) {
        UpdateHintButtons();
    }
}

// Offers the free hint while some are left and the paid one afterwards, never both; when the stage
// cannot show a hint, both are hidden. With FreeHintsCount at 3 and FreeHintsUsed at 2, 2 < 3
// keeps the free button; after one more tap 3 < 3 fails and the paid button takes its place. A
// missing save record or missing settings count as no free hints.
void GameHudManager::UpdateHintButtons() {
    const Level* level = Level::Current();
    const AbstractStage* stage = level != nullptr ? level->CurrentStage() : nullptr;
    const bool canShow = stage != nullptr && stage->CanShowHint();
    const GameSaveData* save = GameSaveData::Instance();
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    const bool free = save != nullptr && settings != nullptr && save->FreeHintsUsed < settings->FreeHintsCount();
    SetObjectActive(_freeHintButton.Get(), free && canShow);
    const bool paid = !free && canShow;
    SetObjectActive(_hintTicketRewardedVideoButtonModule.Get(), paid);
    if (paid && _hintTicketRewardedVideoButtonModule) {
        // Every frame, so that the module follows the ticket balance and the ticket switch at once.
        _hintTicketRewardedVideoButtonModule->Initialize("", "");
    }
}

// Only the counter changes here; the switch to the paid button follows from it at the next
// UpdateHintButtons.
void GameHudManager::ShowFreeHint() {
    if (GameSaveData* save = GameSaveData::Instance()) {
        ++save->FreeHintsUsed;
    }
    ShowHint();
}

void GameHudManager::ShowHint() {
    Level* level = Level::Current();
    if (AbstractStage* stage = level != nullptr ? level->CurrentStage() : nullptr) {
        stage->ShowHint();
    }
}

// The first argument is ignored: a spent ticket and a watched video earn the same hint. An attempt
// that was not completed gives nothing, and the button stays ready for another.
void GameHudManager::OnTicketAdUseCompleted(bool, bool isWatched) {
    if (isWatched) {
        ShowHint();
    }
}

void GameHudManager::OnSettingsButtonClicked() {
    OpenSettingsScreen(settings::SettingsScreenMode::Settings);
}

void GameHudManager::OnPauseButtonClicked() {
    OpenSettingsScreen(settings::SettingsScreenMode::Pause);
}

void GameHudManager::OpenSettingsScreen(settings::SettingsScreenMode mode) {
    // A pause screen takes the time scale it finds and gives it back on closing; a second one loading behind the
    // first would find 0 and give back 0, so taps wait until the screen has opened.
    if (_settingsScreenOpening) {
        return;
    }
    _settingsScreenOpening = true;
    auto input = std::make_shared<SettingsScreen::Input>();
    input->Mode = mode;
    engine::Ref<GameHudManager> self(*this);
    // The last argument is the callback that lifts the block on further taps. It tests the HUD
    // reference first, since the screen may finish loading after the HUD has gone.
    SettingsScreen::Show(input, {}, false, {}, [self](SettingsScreen&) {
        if (self) {
            self->_settingsScreenOpening = false;
        }
    });
}

// Without a popup or a canvas nothing is shown and `onClosed` is dropped without being run, so a
// caller must not count on an answer.
void GameHudManager::ShowPremiumBoxPopup(Box& box, std::function<void(bool)> onClosed) {
    if (_premiumBoxPopup && Canvas() != nullptr) {
        _premiumBoxPopup->ShowForBox(box, *Canvas(), std::move(onClosed));
    }
}

void GameHudManager::ShowInvalidStuffBadge(Stuff& stuff) {
    if (_invalidStuffBadge && Canvas() != nullptr) {
        _invalidStuffBadge->ShowForStuff(stuff, *Canvas());
    }
}

void GameHudManager::HideInvalidStuffBadge() {
    if (_invalidStuffBadge) {
        _invalidStuffBadge->Hide();
    }
}

void GameHudManager::ShowMoveHint(Stuff& stuff) {
    if (_moveHint && Canvas() != nullptr) {
        _moveHint->ShowForStuff(stuff, *Canvas());
    }
}

void GameHudManager::HideMoveHint() {
    if (_moveHint) {
        _moveHint->Hide();
    }
}

void GameHudManager::ToggleDebugControls() {
    if (_debugControls) {
        engine::SceneObject& object = _debugControls->GetSceneObject();
        object.SetActive(!object.ActiveSelf());
    }
}

// The reference is to the panel's scene object, which HandleCreated switches off, so the component
// is looked up on each call. Null means either no object or no CustomizePanel on it.
CustomizePanel* GameHudManager::GetCustomizePanel() const {
    const engine::SceneObject* panel = _customizePanel.Get();
    return panel != nullptr ? panel->GetComponent<CustomizePanel>() : nullptr;
}

void GameHudManager::ShowCustomizePanel(ICustomizable& customizable, std::function<void()> onClosed) {
    if (CustomizePanel* panel = GetCustomizePanel()) {
        panel->ShowFor(customizable, std::move(onClosed));
    }
}

// The pin manager is reached through the game manager, and either may be missing; the buttons are
// hidden in any case. Their stored actions are kept, but a later show replaces them.
void GameHudManager::HideAllUI() {
    if (CustomizePanel* panel = GetCustomizePanel()) {
        panel->ClearAndClose();
    }
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && manager->GetPinManager() != nullptr) {
        manager->GetPinManager()->FreeAllPins();
    }
    HideCompleteButton();
    HideNextButton();
}

// Both buttons are computed from the same two values, so at most one is active. With the switch on
// and the mode Pause, the settings button gets false and the pause button true; with the switch
// off, both get false. Each setter of these values must call this afterwards.
void GameHudManager::UpdateSettingsButton() {
    SetObjectActive(_settingButton.Get(),
                    _isSettingsButtonVisible && _settingsButtonMode == settings::SettingsScreenMode::Settings);
    SetObjectActive(_pauseButton.Get(),
                    _isSettingsButtonVisible && _settingsButtonMode == settings::SettingsScreenMode::Pause);
}

} // namespace stowly
