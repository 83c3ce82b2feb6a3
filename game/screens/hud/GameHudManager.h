#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/records/Currency.h"
#include "ui/screens/HudManager.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {
class QuillButton;
}

namespace stowly {

namespace settings {
enum class SettingsScreenMode : int;
}

class Announcer;
class Box;
class BoxButton;
class CustomizePanel;
class DebugControls;
class ICustomizable;
class InvalidStuffBadge;
class MoveHint;
class PremiumBoxPopup;
class RoomProgressPanel;
class Stuff;
class TicketRewardedVideoButtonModule;

/// The game's in-level HUD on top of the toolkit's HUD (canvas, counters, transit shadow): the settings and pause
/// buttons, the free and the paid hint, the complete and next buttons with which stages end a step, and the HUD
/// popups. Stages, boxes, items, screens and the game manager drive it; it decides only which hint button to offer.
/// The complete and next buttons each hold one stored action, replaced whenever a stage shows the button again;
/// a tap hides the button first and then runs the action. Main thread only.
class GameHudManager final : public quillora::ui::HudManager {
public:
    /// Seconds over which a counter counts up after flying currency; callers pass it as the count-up time.
    static constexpr float CurrencyFxDuration = 1.5f;
    /// The pop-in of the complete and next buttons (out-back, unscaled) and their pulse afterwards.
    static constexpr float ButtonShowDuration = 0.5f; // seconds
    static constexpr float ButtonPulseValue = 0.03f;
    static constexpr float ButtonPulseSpeed = 0.18f; // seconds a step
    /// The squeeze of a counter at each arriving icon.
    static constexpr float CounterSqueezeScale = 0.9f;
    static constexpr float CounterSqueezeDuration = 0.15f; // seconds
    /// The placement of both hint payments.
    static constexpr const char* HintPlacement = "ad_rewarded_hint";

    /// Stored under the base's fields and "_settingButton", "_pauseButton", "_hintTicketRewardedVideoButtonModule",
    /// "_freeHintButton", "_completeButton", "_nextButton", "_announcer", "_progress", "_invalidStuffBadge",
    /// "_premiumBoxPopup", "_customizePanel", "_moveHint", "_debugControls", "UIBox" and "_isSettingsButtonVisible".
    static void Describe(engine::TypeBuilder<GameHudManager>& type);

    /// The HUD of the loaded scenes when it is the game's in-level HUD, else null; callers skip their HUD calls then.
    static GameHudManager* Instance();

    RoomProgressPanel* Progress() const { return _progress.Get(); }
    stowly::Announcer* Announcer() const { return _announcer.Get(); }
    InvalidStuffBadge* GetInvalidStuffBadge() const { return _invalidStuffBadge.Get(); }
    stowly::MoveHint* MoveHint() const { return _moveHint.Get(); }
    quillora::ui::QuillButton* CompleteButton() const { return _completeButton.Get(); }
    quillora::ui::QuillButton* NextButton() const { return _nextButton.Get(); }
    quillora::ui::QuillButton* FreeHintButton() const { return _freeHintButton.Get(); }
    quillora::ui::QuillButton* SettingButton() const { return _settingButton.Get(); }
    quillora::ui::QuillButton* PauseButton() const { return _pauseButton.Get(); }
    TicketRewardedVideoButtonModule* HintModule() const { return _hintTicketRewardedVideoButtonModule.Get(); }
    /// A box button placed in the HUD; the HUD keeps it and does not drive it.
    BoxButton* UIBox() const { return _uiBox.Get(); }

    /// The master switch of the settings and pause buttons; setting it refreshes them.
    bool IsSettingsButtonVisible() const { return _isSettingsButtonVisible; }
    void SetIsSettingsButtonVisible(bool visible);

    /// Which of the settings (Settings) and pause (Pause) buttons shows; setting it refreshes them. The game manager
    /// sets Pause when a level starts running and Settings at start-up and on the way to the city map.
    settings::SettingsScreenMode SettingsButtonMode() const { return _settingsButtonMode; }
    void SetSettingsButtonMode(settings::SettingsScreenMode mode);

    /// Hides the premium-box popup; the game manager calls it at start-up.
    void Init();
    /// Shows or hides the paid hint (re-initialised when shown, so that it picks ticket or video again), the free
    /// hint and the room progress panel.
    void SetLevelControlsVisible(bool visible);
    /// Activates or deactivates the room progress panel's object.
    void SetRoomProgressVisible(bool visible);
    /// Stores `onClick` as the complete button's action, replacing any earlier one, and pops the button in when it
    /// is hidden (a shown button keeps pulsing).
    void ShowCompleteButton(std::function<void()> onClick);
    /// Stops the complete button's animations and deactivates it.
    void HideCompleteButton();
    /// The next button's twins of the two above.
    void ShowNextButton(std::function<void()> onClick);
    void HideNextButton();
    /// The counter of `currency` shows `value`, counting over `duration` unscaled seconds (0 or less: at once).
    void SetCurrency(stowly::Currency currency, int value, float duration);
    /// Flies `increaseAmount` worth of icons from the world point `sourcePosition` into the counter of `currency`;
    /// at the first arrival the counter counts to `valueGetter()` (read then) over `counterIncreaseDuration`, and it
    /// squeezes at every arrival. An amount of 0 or less flies nothing and leaves the counter alone.
    void SetCurrencyWithFx(stowly::Currency currency, int increaseAmount, std::function<int()> valueGetter,
                           const engine::Vector3& sourcePosition, float counterIncreaseDuration);
    /// The badge over an item left on an invalid place, on the HUD canvas; it hides itself.
    void ShowInvalidStuffBadge(Stuff& stuff);
    void HideInvalidStuffBadge();
    /// The offer popup above a locked premium box; `onClosed(true)` when the box was granted.
    void ShowPremiumBoxPopup(Box& box, std::function<void(bool)> onClosed);
    /// The marker above a furniture item to move, following it while shown.
    void ShowMoveHint(Stuff& stuff);
    void HideMoveHint();
    /// Shows the developer buttons when hidden, hides them when shown.
    void ToggleDebugControls();
    /// Opens the variant panel for `customizable`; `onClosed` runs once when the player closes it. Ignored while
    /// the panel shows another object, and without a panel.
    void ShowCustomizePanel(ICustomizable& customizable, std::function<void()> onClosed);
    /// The variant panel; null when the HUD has none.
    CustomizePanel* GetCustomizePanel() const;
    /// Closes the variant panel without its callback, frees every pin and hides the complete and next buttons.
    void HideAllUI();
    /// The settings button shows exactly when the master switch is on and the mode is Settings, the pause button
    /// exactly when it is on and the mode is Pause.
    void UpdateSettingsButton();

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

private:
    void BindButtons();
    void ShowButton(quillora::ui::QuillButton& button);
    void HideButton(quillora::ui::QuillButton* button);
    void OnCompleteLevelClick();
    void OnNextButtonClick();
    void OnSettingsButtonClicked();
    void OnPauseButtonClicked();
    void OpenSettingsScreen(settings::SettingsScreenMode mode);
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);
    void ShowFreeHint();
    void ShowHint();
    void UpdateHintButtons();
    void LoadCounterIcons();

    engine::Ref<quillora::ui::QuillButton> _settingButton;
    engine::Ref<quillora::ui::QuillButton> _pauseButton;
    engine::Ref<TicketRewardedVideoButtonModule> _hintTicketRewardedVideoButtonModule;
    engine::Ref<quillora::ui::QuillButton> _freeHintButton;
    engine::Ref<quillora::ui::QuillButton> _completeButton;
    engine::Ref<quillora::ui::QuillButton> _nextButton;
    engine::Ref<stowly::Announcer> _announcer;
    engine::Ref<RoomProgressPanel> _progress;
    engine::Ref<InvalidStuffBadge> _invalidStuffBadge;
    engine::Ref<PremiumBoxPopup> _premiumBoxPopup;
    engine::Ref<engine::SceneObject> _customizePanel;
    engine::Ref<stowly::MoveHint> _moveHint;
    engine::Ref<DebugControls> _debugControls;
    engine::Ref<BoxButton> _uiBox;
    bool _isSettingsButtonVisible = true;
    settings::SettingsScreenMode _settingsButtonMode{};
    std::function<void()> _completeButtonClickCallback;
    std::function<void()> _nextButtonClickCallback;
    /// Set from a pause or settings tap until its screen has loaded, so that a second tap opens nothing more.
    bool _settingsScreenOpening = false;
};

} // namespace stowly
