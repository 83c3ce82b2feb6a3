/*
 * Carries the player from start-up into a level, through its end screens and on to the city, with
 * the save record as the memory between these steps. Init has to run first, because it creates the
 * input actions and the level loader that later calls use. A won level goes from CompleteLevel to
 * the result screen, the payment, the gifts and the city; a failed one is either reloaded or
 * skipped. Three flags keep these steps from happening twice: one for a running level, one for a
 * pending end screen and one for a paid result. Long operations are coroutines, and the plain void
 * methods start them without waiting for the end.
 */
#include "game/manager/GameManager.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/async/Tasks.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpritePage.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/hosting/EngineCancellationTokenSource.h"
#include "framework/threading/TaskExtensions.h"
#include "game/characters/CharactersLibrary.h"
#include "game/feedbacks/FXManager.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/gifts/GiftViewType.h"
#include "game/input/GameInputActions.h"
#include "game/manager/SceneLevelLoader.h"
#include "game/pins/PinManager.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/gallery/GalleryUtils.h"
#include "game/screens/city/CityScreen.h"
#include "game/screens/fail/FailScreen.h"
#include "game/screens/gifts/GiftsScreen.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/result/ResultScreen.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/start/StartScreen.h"
#include "game/tutorials/framework/TutorialController.h"
#include "toolkit/cameras/UICamera.h"
#include "toolkit/save/GameDataManager.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {
namespace {

constexpr const char* StartingMoneyPlacement = "starting_money";
constexpr const char* LevelFinishInterstitial = "ad_interstitial_level_finish";
// Appended to the level id for analytics, VIP first and replay second, so a replayed VIP level
// "attic" is tracked as "attic_vip_replay".
constexpr const char* VipSuffix = "_vip";
constexpr const char* ReplaySuffix = "_replay";
constexpr float ShadowLiftDelay = 0.1f; // seconds
constexpr int MillisecondsPerSecond = 1000;
constexpr int VipFreeGiftBoxes = 2; // gift boxes given for nothing after a VIP level
// What a level and its screens run at once, made room for at start.
constexpr int TweenCapacity = 500;
constexpr int SequenceCapacity = 50;

// Gives the save record or throws, so callers need no null check. TrackingName reads the instance
// directly instead, because it can still build a name without a record.
GameSaveData& Save() {
    GameSaveData* save = GameSaveData::Instance();
    if (save == nullptr) {
        throw engine::InvalidOperationError("The save record is not loaded.");
    }
    return *save;
}

// The local shared pointer ends with this function, so the returned reference is valid only while
// the settings instance is owned elsewhere. Use it at once and don't store it.
GameSettings& Settings() {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    if (settings == nullptr) {
        throw engine::InvalidOperationError("The tuning settings are not loaded.");
    }
    return *settings;
}

// The millisecond part of the local time, as the device seeds its generator.
std::uint32_t ClockMilliseconds() {
    // The remainder keeps the seed between 0 and 999: a clock value of 1700000000123 ms gives 123.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                                      MillisecondsPerSecond);
}

void ShowInterstitial(std::string_view placement) {
    if (quillora::ads::IAdsService* ads = quillora::ads::AdsService::Instance()) {
        ads->ShowInterstitial(placement, {});
    }
}

// The seed sits in a function-local static and is returned by reference, so the same call serves
// for reading and for assigning.
std::optional<std::uint32_t>& RandomSeed() {
    static std::optional<std::uint32_t> seed;
    return seed;
}

// A borrowed pointer, returned by reference so that the setter can replace it. The folder has to
// outlive each photo saved or loaded through it.
const engine::DataFolder*& PhotoFolder() {
    static const engine::DataFolder* folder = nullptr;
    return folder;
}

const engine::Vector2 PhotoPivot{0.5f, 0.5f};

// Does nothing without a photo folder. The cast also gives null when the sprite has no texture or
// one that is not a SpritePage, and then there is no bitmap to write.
void SavePhoto(std::string_view levelId, const engine::ISprite& photo) {
    const auto* page = dynamic_cast<const engine::SpritePage*>(photo.Texture());
    if (PhotoFolder() != nullptr && page != nullptr) {
        gallery::GalleryUtils::SaveLevelScreenshot(*PhotoFolder(), levelId, &page->GetBitmap());
    }
}

// The photo taken when the level was finished, for a result screen shown again after a restart of the game.
std::shared_ptr<engine::ISprite> LoadPhoto(std::string_view levelId) {
    // Without a folder or a stored screenshot the result is null, which CompleteLevel passes on to
    // the result screen as a missing photo.
    if (PhotoFolder() == nullptr) {
        return nullptr;
    }
    std::optional<engine::Bitmap> bitmap = gallery::GalleryUtils::LoadLevelScreenshot(*PhotoFolder(), levelId);
    if (!bitmap) {
        return nullptr;
    }
    auto page = std::make_shared<engine::SpritePage>(std::move(*bitmap));
    return engine::Sprite::OverWholePage(std::string(levelId), std::move(page), PhotoPivot);
}

// Starts work that nobody awaits. With no caller to receive an exception, the task goes through
// the logging helper so that a failure leaves a trace.
void Forget(engine::Task<void> task) {
    vantor::threading::ApplyExceptionLogger(std::move(task));
}

} // namespace

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
    type.Field("_hudManager", &GameManager::_hudManager);
    type.Field("_tutorialController", &GameManager::_tutorialController);
    type.Field("_fxManager", &GameManager::_fxManager);
    type.Field("_pinManager", &GameManager::_pinManager);
    type.Field("_defaultLight", &GameManager::_defaultLight);
}

// Null is accepted and turns off both the saving and the loading of room photos.
void GameManager::SetPhotoFolder(const engine::DataFolder* folder) {
    PhotoFolder() = folder;
}

const engine::DataFolder* GameManager::GetPhotoFolder() {
    return PhotoFolder();
}

// Takes effect at the next Init, the one place that reads the seed. An empty value brings back
// seeding from the clock.
void GameManager::SetRandomSeed(std::optional<std::uint32_t> seed) {
    RandomSeed() = seed;
}

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Start-up -------------------------------------------------------------------------------------------------------

engine::Task<void> GameManager::Init(engine::CancellationToken token) {
    _input = std::make_unique<GameInputActions>();
    _input->Enable();
    // Player actions are switched off again right after the whole set is enabled; RunLevel turns
    // them on once a level is loaded.
    SetPlayerInputEnabled(false);
    engine::Random::SetSeed(RandomSeed().value_or(ClockMilliseconds()));
    engine::Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
    GameSaveData& save = Save();
    GameSettings& settings = Settings();
    // The starting money is granted before the HUD is filled below, so the first balance shown
    // already includes it.
    if (save.IsFirstLaunch()) {
        save.SetMoney(settings.StartingMoney(), StartingMoneyPlacement);
    }
    if (GameHudManager* hud = GetHudManager()) {
        hud->Init();
        hud->SetCurrency(Currency::Gems, save.GetMoney(), 0.0f);
        hud->SetCurrency(Currency::Stars, save.GetStars(), 0.0f);
        hud->SetCurrency(Currency::Tickets, save.GetTickets(), 0.0f);
    }
    if (engine::Camera* camera = UiCamera()) {
        // Remembered because hiding the UI sets the camera's mask to 0; SetUiVisible needs this
        // value to bring the same layers back.
        _uiCullingMask = static_cast<int>(camera->CullingMask());
    }
    settings.UpdateLevelQueues();
    if (const std::shared_ptr<CharactersLibrary> characters = CharactersLibrary::Instance()) {
        characters->BuildRuntimeCache();
    }
    if (TutorialController* tutorials = GetTutorialController()) {
        tutorials->SetGameCamera(engine::Camera::Main());
    }
    _levelLoader = std::make_unique<SceneLevelLoader>();

    // A level the table knows is resumed; a missing or unknown name leads to the city instead.
    if (settings.ContainsLevelSettings(save.LevelName.value_or(std::string()))) {
        ShowStartScreen();
        // The result can be ignored here: on failure the call has already sent the player to the
        // city.
        co_await LoadLevelOrLeaveAsync(token);
        co_return;
    }
    // The flag is shared because the city callback may fire after a cancellation has ended this
    // coroutine and destroyed its locals.
    auto shown = std::make_shared<bool>(false);
    ShowCityScreen([shown] { *shown = true; });
    while (!*shown) {
        co_await engine::Tasks::Yield();
        token.ThrowIfCancellationRequested();
    }
}

// Loading --------------------------------------------------------------------------------------------------------

engine::Task<void> GameManager::LoadLevelAsync(engine::CancellationToken token) {
    // Input stays off for the whole load, so taps can't reach a half-built level; RunLevel enables
    // it again.
    SetPlayerInputEnabled(false);
    GameSaveData& save = Save();
    if (!save.LevelName || save.LevelName->empty()) {
        throw engine::ArgumentOutOfRangeError("GameSaveData.Instance.LevelName is nul or empty");
    }
    // A level chosen through SetCurrentLevel is used as it is. The table lookup by saved name
    // serves the cases where no level is held, such as a restart of the game or a retry after a
    // fail.
    if (_currentLevel == nullptr) {
        _currentLevel = Settings().GetLevelSettings(*save.LevelName);
    }
    if (_currentLevel == nullptr) {
        throw engine::ArgumentOutOfRangeError(
            fmt::format("The level '{}' is not in the level table.", *save.LevelName));
    }
    // The id is copied because the load suspends this coroutine, and _currentLevel may be reset
    // before the log line below needs it.
    const std::string levelId = _currentLevel->Id();
    const auto loadBegun = std::chrono::steady_clock::now();
    co_await _levelLoader->LoadAsync(levelId, token);
    if (const std::shared_ptr<FeedbacksLibrary> feedbacks = FeedbacksLibrary::Instance()) {
        feedbacks->PlayMusicList();
    }
    RunLevel();
    const std::chrono::duration<double, std::milli> loading = std::chrono::steady_clock::now() - loadBegun;
    engine::Log::Info("Level {} loaded in {:.0f} ms", levelId, loading.count());
    // A record that was finished but not yet paid leads straight back to the result screen. The
    // check comes after RunLevel, so that CompleteLevel finds a running level to stop.
    if (IsFinishedLevelRecord(save.CurrentLevel())) {
        ResumeFinishedLevel();
    }
}

// Gives true when the level is loaded. Any failure other than a cancellation is logged, sends the
// player to the city and gives false; a cancellation is rethrown, so it never marks the level as
// failed.
engine::Task<bool> GameManager::LoadLevelOrLeaveAsync(engine::CancellationToken token) {
    const std::string levelId = Save().LevelName.value_or(std::string());
    std::exception_ptr failure;
    try {
        co_await LoadLevelAsync(token);
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return true;
    }
    engine::Log::Exception(failure);
    HandleLevelLoadFailed(levelId);
    co_return false;
}

// Dropping _currentLevel makes the next load look the level up again. The saved level name is left
// as it is.
void GameManager::HandleLevelLoadFailed(const std::string& levelId) {
    engine::Log::Warning("The level '{}' can't be loaded; going to the city.", levelId);
    _failedLevels.insert(levelId);
    _currentLevel = nullptr;
    _isLevelRunning = false;
    ShowCityScreen();
}

engine::Task<void> GameManager::UnloadLevelAsync(engine::CancellationToken token) {
    co_await _levelLoader->UnloadAsync(token);
}

engine::Task<void> GameManager::ReloadLevelAsync(bool showTransition, engine::CancellationToken token) {
    // The screen is covered before anything is torn down, so the player doesn't see the old level
    // disappear.
    if (showTransition) {
        co_await WaitForTransitShadow(true);
    }
    // Has to come before the rest: it ends tracking for the old run, and it clears the running
    // flag, without which ShowStartScreen and the RunLevel of the new load would return early.
    StopLevel(false);
    quillora::analytics::AnalyticsHelper::ResetLevelTracking();
    co_await UnloadLevelAsync(token);
    ShowStartScreen();
    const bool loaded = co_await LoadLevelOrLeaveAsync(token);
    // After a failed load the shadow is left alone, because the switch to the city shows and lifts
    // it itself.
    if (showTransition && loaded) {
        co_await WaitForTransitShadow(false);
    }
}

// Turns the HUD's callback into something a coroutine can await, polling a shared flag between
// yields. Without a HUD it finishes at once.
engine::Task<void> GameManager::WaitForTransitShadow(bool show) {
    GameHudManager* hud = GetHudManager();
    if (hud == nullptr) {
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    if (show) {
        hud->ShowTransitShadow([done] { *done = true; });
    } else {
        hud->HideTransitShadow([done] { *done = true; });
    }
    while (!*done) {
        co_await engine::Tasks::Yield();
    }
}

void GameManager::ReloadLevel(bool showTransition, std::function<void()> callback) {
    Forget(ReloadLevelThenAsync(showTransition, std::move(callback)));
}

engine::Task<void> GameManager::ReloadLevelThenAsync(bool showTransition, std::function<void()> callback) {
    co_await ReloadLevelAsync(showTransition, vantor::EngineCancellationTokenSource::GlobalToken());
    if (callback) {
        callback();
    }
}

// Running --------------------------------------------------------------------------------------------------------

std::string GameManager::TrackingName() const {
    std::string name = CurrentLevelScene().value_or(std::string());
    if (_currentLevel != nullptr && _currentLevel->IsVip()) {
        name += VipSuffix;
    }
    if (const GameSaveData* save = GameSaveData::Instance(); save != nullptr && save->LevelReplay) {
        name += ReplaySuffix;
    }
    return name;
}

void GameManager::RunLevel() {
    // Makes a second call harmless, so a level start is tracked once. The restart from the fail
    // screen depends on this: the load has already run the level when its callback calls RunLevel
    // again.
    if (_isLevelRunning) {
        return;
    }
    _isLevelRunning = true;
    SetSettingsButtonMode(settings::SettingsScreenMode::Pause);
    quillora::analytics::AnalyticsHelper::TrackLevelStarted(Save().LevelNumber, TrackingName());
    SetPlayerInputEnabled(true);
}

void GameManager::StopLevel(bool isWin) {
    // A level that isn't running is not tracked again, so completion and reload can both call this
    // without checking first.
    if (!_isLevelRunning) {
        return;
    }
    _isLevelRunning = false;
    SetPlayerInputEnabled(false);
    // Play time serves as the score, with any fraction cut off, so 93.7 becomes 93. It must be
    // read before MoveToNextLevel clears the level record.
    const int score = static_cast<int>(Save().CurrentLevel().PlayTime);
    if (isWin) {
        quillora::analytics::AnalyticsHelper::TrackLevelCompleted(score, TrackingName());
    } else {
        quillora::analytics::AnalyticsHelper::TrackLevelFailed(score, TrackingName());
    }
}

void GameManager::SetPlayerInputEnabled(bool enabled) {
    // The flag is stored even before Init has created the input actions; only the switch on the
    // actions themselves is skipped then.
    _playerInputEnabled = enabled;
    if (_input == nullptr) {
        return;
    }
    if (enabled) {
        _input->Player().Enable();
    } else {
        _input->Player().Disable();
    }
}

// Completion -----------------------------------------------------------------------------------------------------

bool GameManager::IsFinishedLevelRecord(const LevelData& data) {
    // The active index stands one past the last stage when all are done: with three stages, 0 to 2
    // are in progress and 3 is finished. The empty check matters because a fresh record with index
    // 0 and no stages would otherwise count as finished.
    return !data.LevelStages.empty() && data.ActiveStageIndex == static_cast<int>(data.LevelStages.size());
}

LevelReward GameManager::GetCurrentLevelReward() const {
    const GameSaveData& save = Save();
    const GameSettings& settings = Settings();
    // Level 1 has a reward of its own; from level 2 on the table decides by level size. Call this
    // before _currentLevel is dropped and before MoveToNextLevel, which resets the additional
    // reward and raises the level number.
    constexpr int FirstTableLevel = 2;
    const int size = _currentLevel != nullptr ? _currentLevel->Size() : 1;
    const LevelReward base =
        save.LevelNumber < FirstTableLevel ? settings.FirstLevelReward() : settings.GetLevelReward(size);
    return base + save.LevelAdditionalReward;
}

void GameManager::ResumeFinishedLevel() {
    // The level may complete itself when it starts; the guard in `CompleteLevel` keeps it to one result screen.
    auto self = engine::Ref<GameManager>(this);
    // The reference is passed as a parameter rather than captured. Coroutine parameters are copied
    // into the coroutine's frame, while captures live in this temporary lambda, which is gone by
    // the time the coroutine resumes after the yield.
    Forget([](engine::Ref<GameManager> manager) -> engine::Task<void> {
        co_await engine::Tasks::Yield();
        if (manager && !manager->_endScreenPending && manager->_currentLevel != nullptr) {
            // No photo is passed, so CompleteLevel loads the one stored when the level was first
            // finished.
            manager->CompleteLevel(true, nullptr);
        }
    }(self));
}

// Ends the current level once. The order matters: the win is recorded, tracking stops while the
// level is still known, the reward is worked out, and only then is the end screen shown and the
// level dropped.
void GameManager::CompleteLevel(bool isWin, std::shared_ptr<engine::ISprite> roomPhoto) {
    if (_endScreenPending) {
        engine::Log::Warning("The level is already complete; a second completion is ignored.");
        return;
    }
    if (_currentLevel == nullptr) {
        engine::Log::Warning("No level runs; nothing to complete.");
        return;
    }
    _endScreenPending = true;
    // Holds its own share of the level settings, so they stay valid whatever the calls below do to
    // _currentLevel.
    const std::shared_ptr<LevelSettings> level = _currentLevel;
    GameSaveData& save = Save();
    if (isWin) {
        save.SaveCompletedLevel(level->Id());
        // The comparison lets the last VIP number only grow.
        if (level->IsVip() && save.LastVipLevelNumber < save.LevelNumber) {
            save.LastVipLevelNumber = save.LevelNumber;
        }
    }
    StopLevel(isWin);
    const LevelReward reward = GetCurrentLevelReward();
    if (isWin) {
        if (roomPhoto != nullptr) {
            SavePhoto(level->Id(), *roomPhoto);
        } else {
            roomPhoto = LoadPhoto(level->Id());
        }
        // Saved before the result screen appears, so that quitting on that screen still leaves a
        // finished level to resume.
        quillora::GameDataManager::Instance().SaveAll();
        ShowResultScreen(reward, Settings().DefaultLevelRewardMultiplier(), level->Size(), level->IsVip(),
                         std::move(roomPhoto));
    } else {
        ShowFailScreen();
    }
    // The saved level name stays, so a restart from the fail screen finds the same level again in
    // LoadLevelAsync.
    _currentLevel = nullptr;
    ShowInterstitial(LevelFinishInterstitial);
}

void GameManager::ShowResultScreen(const LevelReward& reward, int gemsRewardMultiplier, int levelSize, bool isVip,
                                   std::shared_ptr<engine::ISprite> roomPhoto) {
    // Taken before the payment, so the screen gets the old progress and the size of one step: with
    // 2 of 5 steps done, 0.4 and 0.2.
    const GiftProgressData gift = GetGiftProgress();
    auto input = std::make_shared<ResultScreen::Input>();
    input->Currency = Currency::Gems;
    input->Reward = reward.Gems();
    input->RewardMultiplier = gemsRewardMultiplier;
    input->StarsReward = reward.Stars();
    input->LevelSize = levelSize;
    // The level number has not moved on yet. With a setting of 3, the rate prompt is first allowed
    // on finishing level 4.
    input->AllowToShowRateApp = Settings().ShowRateAppAfterLevel() < Save().LevelNumber;
    input->ShowGiftProgress = false;
    input->GiftViewType = GiftViewType::GiftBox;
    input->GiftType = gift.GiftType;
    input->GiftProgress = gift.Progress;
    input->GiftProgressDiff = gift.ProgressDiff;
    input->GiftForRewardedVideo = Settings().IsGiftRequiresRewardedVideo();
    input->RoomPhoto = std::move(roomPhoto);
    _finishedLevelWasVip = isVip;
    // Kept for HandleResultClosed, because the payment may move the progression on to another gift
    // before the screen closes.
    _resultGiftType = gift.GiftType;
    _resultPaid = false;
    // Subscribed before the screen is shown, so a payment it makes can't be missed.
    // HandleResultClosed ends the subscription.
    Save().CurrencyChanged.SubscribeFor(GetLifetime(),
                                        [this](int currency, int total, int diff, const std::string& placement) {
                                            HandleResultPaid(currency, total, diff, placement);
                                        });
    const engine::Ref<GameManager> self(this);
    ResultScreen::Show(input, [self](const ResultScreen::Output& output) {
        if (self) {
            self->HandleResultClosed(output.IsGiftUnlocked);
        }
    });
}

void GameManager::HandleResultPaid(int, int, int, const std::string& placement) {
    // Currency also changes for other reasons; only the two placements of the result screen count
    // as payment for the level.
    if (placement != ResultPlacement && placement != ResultX3Placement) {
        return;
    }
    if (!_resultPaid) {
        // Set before the level moves on, so a further payment takes the branch below, which only
        // saves and can't advance a second level.
        _resultPaid = true;
        FinishPaidLevel();
        return;
    }
    // Stars paid after the gems: saved at once as well.
    quillora::GameDataManager::Instance().SaveAll();
}

// The payment and the move to the next level reach the store together, so that leaving the game at any moment
// after it never pays the room again, and before it always resumes to the result screen.
void GameManager::FinishPaidLevel() {
    MoveToNextLevel();
    MakeGiftProgressionStep();
    // MoveToNextLevel has already saved, but before the gift step was made; this save stores that
    // step as well.
    quillora::GameDataManager::Instance().SaveAll();
}

void GameManager::HandleResultClosed(bool isGiftUnlocked) {
    // Comes first, so that currency gained later, for example from gifts, isn't checked as a
    // payment for this level.
    Save().CurrencyChanged.UnsubscribeAll(*this);
    if (!_resultPaid) {
        // Closed without paying (the screen went away): the level still moves on, exactly once.
        _resultPaid = true;
        FinishPaidLevel();
    }
    if (isGiftUnlocked) {
        // The gift the screen offered: the progression may have moved on to the next one at the payment.
        Save().SetGiftUnlocked(_resultGiftType);
        quillora::GameDataManager::Instance().SaveAll();
    }
    // From here on another level may be completed; until now CompleteLevel ignored each new call.
    _endScreenPending = false;
    const engine::Ref<GameManager> self(this);
    ShowGiftsScreen(_finishedLevelWasVip, [self] {
        if (self) {
            self->ShowCityScreen();
        }
    });
}

void GameManager::ShowFailScreen() {
    auto input = std::make_shared<FailScreen::Input>();
    input->ShowSkipButton = true;
    const engine::Ref<GameManager> self(this);
    FailScreen::Show(input, [self](const FailScreen::Output& output) {
        if (!self) {
            return;
        }
        self->_endScreenPending = false;
        if (output.ResultCode == FailScreen::ResultCode::Restart) {
            quillora::analytics::AnalyticsHelper::ResetLevelTracking();
            self->ReloadLevel(true, [self] {
                if (self) {
                    self->RunLevel();
                }
            });
            return;
        }
        // Skipping counts the level as done with no score and goes to the city.
        quillora::analytics::AnalyticsHelper::TrackLevelCompleted(0);
        // A skipped level pays no reward and makes no gift step; only the level number and the
        // saved level state move on.
        self->MoveToNextLevel();
        self->ShowCityScreen();
    });
}

void GameManager::ShowGiftsScreen(bool isVip, std::function<void()> callback) {
    // The callback runs at once when there are no gifts to show. It is called without a check, so
    // it must not be empty.
    if (!GiftsScreen::IsAvailable()) {
        callback();
        return;
    }
    auto input = std::make_shared<GiftsScreen::Input>();
    input->FreeItemsCount = isVip ? VipFreeGiftBoxes : 1;
    GiftsScreen::Show(std::move(input), [callback = std::move(callback)](const GiftsScreen::Output&) { callback(); });
}

void GameManager::MoveToNextLevel() {
    GameSaveData& save = Save();
    save.CurrentLevel().Clear();
    // A replay leaves the number alone: finishing level 7 normally gives 8, replaying a level at 8
    // keeps 8. The replay flag has to be read here, before it is reset below.
    if (!save.LevelReplay) {
        ++save.LevelNumber;
    }
    // With no name saved, LoadLevelAsync throws until SetCurrentLevel has chosen the next level.
    save.LevelName = std::nullopt;
    save.LevelReplay = false;
    save.LevelAdditionalReward = LevelReward();
    quillora::GameDataManager::Instance().SaveAll();
}

// Gifts ----------------------------------------------------------------------------------------------------------

GiftProgressData GameManager::GetGiftProgress() const {
    const GameSaveData& save = Save();
    const GameSettings& settings = Settings();
    const int index = save.GiftProgressionIndex;
    // An index outside the unlocking order means there is no gift left to work towards, and the
    // caller gets the default data.
    if (index < 0 || index >= static_cast<int>(settings.GiftsUnlockingOrder().size())) {
        return {};
    }
    const int total = settings.GetGiftsProgressionTotalSteps(index);
    GiftProgressData data;
    data.ProgressionIndex = index;
    data.Progress = total > 0 ? static_cast<float>(save.GiftProgressionStep) / static_cast<float>(total) : 0.0f;
    data.ProgressDiff = total > 0 ? 1.0f / static_cast<float>(total) : 0.0f;
    data.GiftType = settings.GetGiftType(index);
    return data;
}

void GameManager::MakeGiftProgressionStep() {
    GameSaveData& save = Save();
    const GameSettings& settings = Settings();
    const int index = save.GiftProgressionIndex;
    if (index < 0 || index >= static_cast<int>(settings.GiftsUnlockingOrder().size())) {
        return;
    }
    ++save.GiftProgressionStep;
    // With a total of 5, the step from 4 to 5 reaches the gift and the count restarts at 0. The
    // gift is marked as reached before the next one is sought, because NextGiftIndex skips reached
    // gifts.
    if (save.GiftProgressionStep >= settings.GetGiftsProgressionTotalSteps(index)) {
        save.SetGiftReached(index);
        save.GiftProgressionStep = 0;
        save.GiftProgressionIndex = NextGiftIndex(index);
    }
}

int GameManager::NextGiftIndex(int index) const {
    const GameSaveData& save = Save();
    const std::vector<GiftType>& order = Settings().GiftsUnlockingOrder();
    // The search starts from the beginning of the order, so it can return to an earlier gift that
    // was passed over.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!save.UnlockedGifts().contains(order[i]) && !save.ReachedGifts().contains(order[i])) {
            return static_cast<int>(i);
        }
    }
    // Reached when no gift is left. At index 3 of 4 this gives 4, one past the end, which the
    // progress methods treat as no gift.
    return std::min(index + 1, static_cast<int>(order.size()));
}

// Switching ------------------------------------------------------------------------------------------------------

void GameManager::SetCurrentLevel(std::shared_ptr<LevelSettings> level) {
    // Selects a level without loading it; SwitchToLevel does that. The replay flag and the
    // additional reward are reset here, so a caller that needs either must set it after this call.
    GameSaveData& save = Save();
    _currentLevel = std::move(level);
    save.LevelName = _currentLevel != nullptr ? std::optional<std::string>(_currentLevel->Id()) : std::nullopt;
    save.LevelReplay = false;
    save.LevelAdditionalReward = LevelReward();
}

void GameManager::SwitchToLevel() {
    Forget(SwitchToLevelAsync());
}

engine::Task<void> GameManager::SwitchToLevelAsync() {
    SetDefaultLightEnabled(true);
    SetLevelControlsVisible(true);
    const bool loaded = co_await LoadLevelOrLeaveAsync(vantor::EngineCancellationTokenSource::GlobalToken());
    // Only a loaded level lifts the shadow here. After a failure the city screen does so, and
    // ShowCityAsync also turns the light and the level controls off again.
    if (loaded) {
        if (GameHudManager* hud = GetHudManager()) {
            hud->HideTransitShadow({}, ShadowLiftDelay);
        }
    }
}

void GameManager::ShowCityScreen(std::function<void()> shownCallback) {
    // The flag is cleared directly instead of through StopLevel, so leaving for the city tracks
    // neither a win nor a fail.
    _isLevelRunning = false;
    HideAllTutorials();
    const engine::Ref<GameManager> self(this);
    // The lambda is mutable because it moves the callback out, so it is meant to run once. It
    // waits for the shadow to cover the screen, or runs at once without a HUD.
    auto leave = [self, shownCallback = std::move(shownCallback)]() mutable {
        if (self) {
            Forget(self->ShowCityAsync(std::move(shownCallback)));
        }
    };
    if (GameHudManager* hud = GetHudManager()) {
        hud->ShowTransitShadow(std::move(leave));
    } else {
        leave();
    }
}

engine::Task<void> GameManager::ShowCityAsync(std::function<void()> shownCallback) {
    // The level is unloaded first, behind the shadow; the settings button, controls and light
    // change only after that.
    co_await _levelLoader->UnloadAsync(vantor::EngineCancellationTokenSource::GlobalToken());
    SetSettingsButtonMode(settings::SettingsScreenMode::Settings);
    SetLevelControlsVisible(false);
    SetDefaultLightEnabled(false);
    const engine::Ref<GameManager> self(this);
    city::CityScreen::Show({}, {}, false, {}, [self, shownCallback = std::move(shownCallback)](city::CityScreen&) {
        // Runs before the check on the manager, so a waiting Init is released in any case.
        if (shownCallback) {
            shownCallback();
        }
        if (!self) {
            return;
        }
        if (GameHudManager* hud = self->GetHudManager()) {
            hud->HideTransitShadow({}, ShadowLiftDelay);
        }
    });
}

void GameManager::RestartLevel() {
    Forget(RestartLevelAsync());
}

engine::Task<void> GameManager::RestartLevelAsync() {
    HideAllTutorials();
    if (StartScreen* start = quillora::ui::UIScreenLayout::FindScreen<StartScreen>();
        start != nullptr && !_isLevelRunning) {
        start->Unload();
    }
    // Cleared before the reload, since an old finished record would make LoadLevelAsync go back to
    // the result screen.
    Save().CurrentLevel().Clear();
    co_await ReloadLevelAsync(true, vantor::EngineCancellationTokenSource::GlobalToken());
}

void GameManager::ShowStartScreen() {
    // A running level keeps its UI, so a reload has to call StopLevel before this.
    if (_isLevelRunning) {
        return;
    }
    if (GameHudManager* hud = GetHudManager()) {
        hud->HideAllUI();
    }
}

void GameManager::HideAllTutorials() {
    if (TutorialController* tutorials = GetTutorialController()) {
        tutorials->HideAll();
    }
}

// Accessors ------------------------------------------------------------------------------------------------------

GameHudManager* GameManager::GetHudManager() const {
    // The reference assigned to this manager wins; the global instance is the fallback. The
    // getters below have no such fallback and can return null.
    if (GameHudManager* hud = _hudManager.Get()) {
        return hud;
    }
    return GameHudManager::Instance();
}

TutorialController* GameManager::GetTutorialController() const {
    return _tutorialController.Get();
}

FXManager* GameManager::GetFXManager() const {
    return _fxManager.Get();
}

PinManager* GameManager::GetPinManager() const {
    return _pinManager.Get();
}

engine::Camera* GameManager::UiCamera() const {
    quillora::UICamera* camera = quillora::UICamera::Instance();
    return camera != nullptr ? camera->Camera() : nullptr;
}

std::optional<std::string> GameManager::CurrentLevelScene() const {
    if (_currentLevel == nullptr) {
        return std::nullopt;
    }
    return _currentLevel->Id();
}

bool GameManager::DefaultLightEnabled() const {
    const engine::Light* light = _defaultLight.Get();
    return light != nullptr && light->GetSceneObject().ActiveSelf();
}

void GameManager::SetDefaultLightEnabled(bool enabled) {
    if (engine::Light* light = _defaultLight.Get()) {
        light->GetSceneObject().SetActive(enabled);
    }
}

void GameManager::SetSettingsButtonMode(settings::SettingsScreenMode mode) {
    if (GameHudManager* hud = GetHudManager()) {
        hud->SetSettingsButtonMode(mode);
    }
}

void GameManager::SetLevelControlsVisible(bool visible) {
    if (GameHudManager* hud = GetHudManager()) {
        hud->SetLevelControlsVisible(visible);
    }
}

bool GameManager::UiVisible() const {
    const engine::Camera* camera = UiCamera();
    return camera != nullptr && camera->CullingMask() != 0;
}

void GameManager::SetUiVisible(bool visible) {
    engine::Camera* camera = UiCamera();
    // Asking for the state already in place does nothing, so listeners hear of real changes only.
    if (camera == nullptr || visible == UiVisible()) {
        return;
    }
    // A mask of 0 makes the camera draw no layer, which is also how UiVisible recognises a hidden
    // UI. Showing it again restores the mask read in Init, so Init must have run first.
    camera->SetCullingMask(visible ? static_cast<std::uint32_t>(_uiCullingMask) : 0u);
    UiVisibilityChanged.Raise(visible);
}

} // namespace stowly
