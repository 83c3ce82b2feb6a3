#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/manager/GiftProgressData.h"
#include "game/records/LevelReward.h"
#include "toolkit/singletons/Singleton.h"

namespace engine {
class Camera;
class DataFolder;
class Light;
class ISprite;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {
namespace settings {
enum class SettingsScreenMode : int;
}

class FXManager;
class PinManager;
class GameHudManager;
class GameInputActions;
class LevelData;
class LevelSettings;
class SceneLevelLoader;
class TutorialController;

/// The game's flow between start-up and the screens: prepares the game once the host has started, loads the saved
/// level or goes to the city, opens and closes a level's tracking and player input, finishes a level (result screen,
/// payment, next level, gifts, back to the city), restarts and reloads levels. The one component of its kind in the
/// start scene, reached through `Instance()`. A finished level whose result screen has not paid yet stays in the
/// save as a record whose stage index equals its stage count, so that leaving the game at any moment pays the room
/// exactly once. Until the city exists, going to the city opens the next unfinished level. Main thread only.
class GameManager final : public quillora::Singleton<GameManager> {
public:
    /// Stored under "_hudManager", "_tutorialController", "_fxManager" and "_defaultLight".
    static void Describe(engine::TypeBuilder<GameManager>& type);

    /// The player's data folder, where finished rooms' photos go; set once by start-up, which outlives the game.
    /// Without one, photos are neither saved nor read back.
    static void SetPhotoFolder(const engine::DataFolder* folder);
    /// The folder set by `SetPhotoFolder`; null before it (the gallery then shows no photos).
    static const engine::DataFolder* GetPhotoFolder();
    /// The seed that `Init` gives the random generator; none (the default) takes the millisecond part of the clock, as
    /// on the device. Set once by start-up, so that a run started with a seed repeats.
    static void SetRandomSeed(std::optional<std::uint32_t> seed);

    GameManager();
    ~GameManager() override;

    /// Prepares the game once (input actions, random seed, tweens, starting money on the first launch, HUD
    /// counters, level queues, tutorial camera, level loader), then loads the saved level, or goes to the city and
    /// ends once the city shows (checking `token` each frame). Called by the start-up's initialise action.
    engine::Task<void> Init(engine::CancellationToken token);

    /// Loads and runs the level that the save record names. Fails with `engine::ArgumentOutOfRangeError`
    /// "GameSaveData.Instance.LevelName is nul or empty" without a name, and with the loader's errors (the loader is
    /// then `Ready` again).
    engine::Task<void> LoadLevelAsync(engine::CancellationToken token);
    /// Unloads the level scene.
    engine::Task<void> UnloadLevelAsync(engine::CancellationToken token);
    /// Stops the level as failed, forgets its tracking, unloads and loads it again; with `showTransition` behind the
    /// transit shadow.
    engine::Task<void> ReloadLevelAsync(bool showTransition, engine::CancellationToken token);
    /// `ReloadLevelAsync` on the global token, not awaited; `callback` runs once it ended. A failed load goes to the
    /// city; errors are logged.
    void ReloadLevel(bool showTransition, std::function<void()> callback = {});

    /// Opens the level's tracking and player input; nothing when a level already runs.
    void RunLevel();
    /// Closes tracking (completed on a win, failed otherwise, scored by whole seconds played) and player input;
    /// nothing when no level runs.
    void StopLevel(bool isWin);

    /// Ends the running level. A win records the level, stores the photo (when given; without one the photo taken
    /// before stays) and shows the result screen, whose payment moves to the next level and steps the gift
    /// progression at once; its close goes on to the gifts and the city. A loss shows the fail screen. Called once
    /// by the level; a second call while a result or fail screen is pending is ignored.
    void CompleteLevel(bool isWin, std::shared_ptr<engine::ISprite> roomPhoto = nullptr);
    /// Restarts the current level from scratch, behind the transit shadow. Not awaited; errors are logged.
    void RestartLevel();
    /// Chooses the next level (null for none): the save record names it, not as a replay, with no extra reward.
    void SetCurrentLevel(std::shared_ptr<LevelSettings> level);
    /// Loads the chosen level with the level controls and the default light on. Not awaited.
    void SwitchToLevel();
    /// Leaves the level for the city behind the transit shadow; `shownCallback` runs once the city shows. Until the
    /// city exists, the next unfinished level is chosen and switched to instead.
    void ShowCityScreen(std::function<void()> shownCallback = {});
    /// Clears what a previous level left on the HUD (customise panel, pins, complete and next buttons); nothing
    /// while a level runs, so that what its stage put up stays.
    void ShowStartScreen();

    /// Forgets the finished level in the save record, moves the level number on (unless a replay), clears the level
    /// name, replay flag and extra reward, and saves everything.
    void MoveToNextLevel();
    /// The gift progression before this level's step; all zero with the first gift once the order is done.
    GiftProgressData GetGiftProgress() const;
    /// Counts one level towards the current gift; a full gift is reached and the next one not yet had begins.
    void MakeGiftProgressionStep();

    /// Whether the level record says that every stage is done and the result is not paid yet.
    static bool IsFinishedLevelRecord(const LevelData& data);
    /// The reward that finishing the current level pays: the first level's below level number 2, else the size's
    /// row of the table; plus the save record's extra reward.
    LevelReward GetCurrentLevelReward() const;

    GameHudManager* GetHudManager() const;
    TutorialController* GetTutorialController() const;
    FXManager* GetFXManager() const;
    /// The pool of the level's pins (authored beside the manager); null when the scene has none.
    stowly::PinManager* GetPinManager() const;
    /// The game input actions, made and enabled by `Init`; null before. Their player map is on while a level runs.
    GameInputActions* InputActions() const { return _input.get(); }
    /// Whether the player's gameplay input is switched on: while a level runs.
    bool PlayerInputEnabled() const { return _playerInputEnabled; }
    SceneLevelLoader* LevelLoader() const { return _levelLoader.get(); }
    /// The camera of the interface, null without one.
    engine::Camera* UiCamera() const;

    /// The level being played, null between levels.
    const std::shared_ptr<LevelSettings>& CurrentLevel() const { return _currentLevel; }
    /// The current level's id, which names its scene; none without a current level.
    std::optional<std::string> CurrentLevelScene() const;
    bool IsLevelRunning() const { return _isLevelRunning; }

    /// The start scene's light is on (switched off while the city shows).
    bool DefaultLightEnabled() const;
    /// Whether the interface camera draws anything; setting it to a new value raises `UiVisibilityChanged`.
    bool UiVisible() const;
    void SetUiVisible(bool visible);
    engine::Event<bool> UiVisibilityChanged;

    /// Placements of the result screen's payment.
    static constexpr const char* ResultPlacement = "result";
    static constexpr const char* ResultX3Placement = "result_x3";

private:
    std::string TrackingName() const;
    void SetDefaultLightEnabled(bool enabled);
    void SetLevelControlsVisible(bool visible);
    void SetSettingsButtonMode(settings::SettingsScreenMode mode);
    void ShowResultScreen(const LevelReward& reward, int gemsRewardMultiplier, int levelSize, bool isVip,
                          std::shared_ptr<engine::ISprite> roomPhoto);
    void ShowFailScreen();
    void ShowGiftsScreen(bool isVip, std::function<void()> callback);
    void HandleResultPaid(int currency, int total, int diff, const std::string& placement);
    void FinishPaidLevel();
    void HandleResultClosed(bool isGiftUnlocked);
    int NextGiftIndex(int index) const;
    void HideAllTutorials();
    engine::Task<void> ShowCityAsync(std::function<void()> shownCallback);
    engine::Task<void> SwitchToLevelAsync();
    engine::Task<void> RestartLevelAsync();
    engine::Task<void> ReloadLevelThenAsync(bool showTransition, std::function<void()> callback);
    void HandleLevelLoadFailed(const std::string& levelId);
    /// Loads the saved level; a failure other than a cancellation is logged and leaves for the city (false).
    engine::Task<bool> LoadLevelOrLeaveAsync(engine::CancellationToken token);
    engine::Task<void> WaitForTransitShadow(bool show);
    void ResumeFinishedLevel();
    void SetPlayerInputEnabled(bool enabled);

    engine::Ref<GameHudManager> _hudManager;
    engine::Ref<TutorialController> _tutorialController;
    engine::Ref<FXManager> _fxManager;
    engine::Ref<stowly::PinManager> _pinManager;
    engine::Ref<engine::Light> _defaultLight;
    std::unique_ptr<GameInputActions> _input;
    std::unique_ptr<SceneLevelLoader> _levelLoader;
    int _uiCullingMask = 0;
    std::shared_ptr<LevelSettings> _currentLevel;
    bool _isLevelRunning = false;
    bool _playerInputEnabled = false;
    /// The result or fail screen of a finished level is showing.
    bool _endScreenPending = false;
    /// The result screen paid and the next level is saved; what is left waits for its close.
    bool _resultPaid = false;
    bool _finishedLevelWasVip = false;
    GiftType _resultGiftType = GiftType::TempGift1;
    /// Levels whose scene failed to load in this run, skipped when the next level is chosen.
    std::set<std::string> _failedLevels;
};

} // namespace stowly
