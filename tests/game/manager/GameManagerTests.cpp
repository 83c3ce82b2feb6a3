/*
 * Calls the game manager directly and checks what it writes to the save record: the chosen level,
 * the level number, rewards and gift progress. Each test sets the record's fields by hand, makes
 * one or more manager calls and reads the fields back, sometimes from the stored text as well.
 * Expected amounts come from the settings asset rather than from literals, so retuning rewards or
 * step counts does not break the tests. The save and the settings are shared instances, so a test
 * must set the fields it depends on.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/RecordTypes.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/settings/SettingsScreen.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "toolkit/save/GameDataManager.h"

namespace stowly {
namespace {

/// A game manager in a start scene of its own, over a fresh store and the game's own tuning asset. No HUD, screens
/// or level scenes: what is tested here is the manager's bookkeeping in the save record.
class GameManagerTest : public ::testing::Test {
protected:
    // Order matters: the record types are registered and the fresh store is installed before the
    // save is preloaded, and the manager is created before the settings are asserted and their
    // level queues updated.
    void SetUp() override {
        engine::SceneRuntime::Install();
        RegisterRecordTypes();
        engine::KeyValueStore::Install(engine::KeyValueStore::Open(folder / "prefs.db"));
        GameSaveData::Preload();
        scene = &engine::Scenes::Create("Start");
        manager = &scene->CreateObject("GameManager").AddComponent<GameManager>();
        ASSERT_NE(GameSettings::Instance(), nullptr);
        Settings().UpdateLevelQueues();
    }
    // Runs before the fixture's members are destroyed, so the store is let go while the folder
    // holding its file still exists.
    void TearDown() override { engine::KeyValueStore::Install(nullptr); }

    static GameSaveData& Save() { return *GameSaveData::Instance(); }
    static GameSettings& Settings() { return *GameSettings::Instance(); }
    // An unknown id is reported as a failure but does not stop the test; the caller then goes on
    // with null.
    static std::shared_ptr<LevelSettings> Level(const std::string& id) {
        auto level = Settings().GetLevelSettings(id);
        EXPECT_NE(level, nullptr) << id;
        return level;
    }
    /// What the store holds for the save record now, as a player starting again would find it.
    static std::string Stored() { return engine::KeyValueStore::Instance().GetString("GameSaveData"); }

    engine::testing::TemporaryFolder folder;
    engine::Scene* scene = nullptr;
    GameManager* manager = nullptr;
};

// The first case is picked by level number, the others by the level's own row. Number 5 played on
// lvl1 earns row 1, so the row does not follow the number. The additional reward is added on top
// in every case.
TEST_F(GameManagerTest, TheFirstLevelEarnsItsOwnRewardAndLaterOnesTheRowOfTheirSize) {
    struct Case {
        int levelNumber;
        const char* level;
        LevelReward expected;
    };
    const LevelReward extra(7, 1);
    for (const Case& c :
         {Case{1, "lvl1", Settings().FirstLevelReward() + extra}, Case{2, "lvl2", Settings().GetLevelReward(2) + extra},
          Case{5, "lvl1", Settings().GetLevelReward(1) + extra}}) {
        // Must come before the two writes below, because choosing a level resets the additional
        // reward and would wipe out `extra`.
        manager->SetCurrentLevel(Level(c.level));
        Save().LevelNumber = c.levelNumber;
        Save().LevelAdditionalReward = extra;
        EXPECT_EQ(manager->GetCurrentLevelReward(), c.expected) << c.levelNumber << " " << c.level;
    }
}

// The replay flag and the additional reward are set first, so the test can see them reset. Null is
// a valid choice and leaves the save without a level name, not with an empty one.
TEST_F(GameManagerTest, ChoosingALevelNamesItInTheSaveAsAFreshPlay) {
    Save().LevelReplay = true;
    Save().LevelAdditionalReward = LevelReward(5, 5);
    manager->SetCurrentLevel(Level("lvl2"));
    EXPECT_EQ(Save().LevelName, "lvl2");
    EXPECT_EQ(manager->CurrentLevelScene(), "lvl2");
    EXPECT_FALSE(Save().LevelReplay);
    EXPECT_EQ(Save().LevelAdditionalReward, LevelReward());

    manager->SetCurrentLevel(nullptr);
    EXPECT_FALSE(Save().LevelName.has_value());
    EXPECT_FALSE(manager->CurrentLevelScene().has_value());
}

// Both rounds start from level 3 with a stage list: a normal play moves on to 4, a replay stays at
// 3. Everything else about the finished level is cleared either way.
TEST_F(GameManagerTest, MovingOnClearsTheLevelAndSavesAndAReplayKeepsTheNumber) {
    for (const bool replay : {false, true}) {
        Save().LevelNumber = 3;
        Save().LevelName = "lvl1";
        Save().LevelReplay = replay;
        Save().LevelAdditionalReward = LevelReward(10, 2);
        Save().CurrentLevel().LevelStages = {"stowly"};
        Save().CurrentLevel().ActiveStageIndex = 1;
        manager->MoveToNextLevel();
        EXPECT_EQ(Save().LevelNumber, replay ? 3 : 4);
        EXPECT_FALSE(Save().LevelName.has_value());
        EXPECT_FALSE(Save().LevelReplay);
        EXPECT_EQ(Save().LevelAdditionalReward, LevelReward());
        EXPECT_TRUE(Save().CurrentLevel().LevelStages.empty());
        // Read without an explicit save call, so MoveToNextLevel itself must have written the
        // record to the store.
        const std::string stored = Stored();
        EXPECT_NE(stored.find(replay ? "\"LevelNumber\":3" : "\"LevelNumber\":4"), std::string::npos) << stored;
    }
}

// The index has to equal the count exactly: 2 of 1 is not finished, although it is past the end.
// An empty stage list is the exception, where 0 of 0 matches and still does not count, so a fresh
// record is not taken for a finished level.
TEST_F(GameManagerTest, AFinishedRecordIsOneWhoseStageIndexEqualsItsStageCount) {
    struct Case {
        std::vector<std::string> stages;
        int index;
        bool finished;
    };
    for (const Case& c : {Case{{"stowly"}, 1, true}, Case{{"packing", "stowly"}, 2, true},
                          Case{{"packing", "stowly"}, 1, false}, Case{{"stowly"}, 2, false}, Case{{}, 0, false}}) {
        LevelData data;
        data.LevelStages = c.stages;
        data.ActiveStageIndex = c.index;
        EXPECT_EQ(GameManager::IsFinishedLevelRecord(data), c.finished) << c.index << " of " << c.stages.size();
    }
}

// Walks through both gifts of the order and one step beyond. Index and step together hold the
// position: the step counts within the current gift and returns to 0 when the index advances.
TEST_F(GameManagerTest, TheGiftProgressionFillsEachGiftInTurnAndStopsPastTheOrder) {
    const int firstSteps = Settings().GetGiftsProgressionTotalSteps(0);
    const int secondSteps = Settings().GetGiftsProgressionTotalSteps(1);
    ASSERT_GT(firstSteps, 0);
    ASSERT_EQ(Settings().GiftsUnlockingOrder().size(), 2u);

    GiftProgressData gift = manager->GetGiftProgress();
    EXPECT_EQ(gift.ProgressionIndex, 0);
    EXPECT_FLOAT_EQ(gift.Progress, 0.0f);
    // ProgressDiff is the share a single step adds, so a gift of 4 steps would give 0.25.
    EXPECT_FLOAT_EQ(gift.ProgressDiff, 1.0f / static_cast<float>(firstSteps));
    EXPECT_EQ(gift.GiftType, Settings().GetGiftType(0));

    // Starts at 1 to stop one step short of the gift. With 4 steps this makes three calls and the
    // progress reads 0.75.
    for (int step = 1; step < firstSteps; ++step) {
        manager->MakeGiftProgressionStep();
    }
    EXPECT_FLOAT_EQ(manager->GetGiftProgress().Progress,
                    static_cast<float>(firstSteps - 1) / static_cast<float>(firstSteps));
    // The step that fills the gift does three things at once: records the gift as reached,
    // advances the index and resets the step count.
    manager->MakeGiftProgressionStep();
    EXPECT_TRUE(Save().ReachedGifts().contains(Settings().GetGiftType(0)));
    EXPECT_EQ(Save().GiftProgressionIndex, 1);
    EXPECT_EQ(Save().GiftProgressionStep, 0);

    for (int step = 0; step < secondSteps; ++step) {
        manager->MakeGiftProgressionStep();
    }
    EXPECT_EQ(Save().GiftProgressionIndex, 2) << "with every gift had, the index passes the order's end";
    // With index 2 equal to the order's size there is no gift left to fill, so a further step must
    // change neither index nor step.
    manager->MakeGiftProgressionStep();
    EXPECT_EQ(Save().GiftProgressionIndex, 2);
    EXPECT_EQ(Save().GiftProgressionStep, 0);
    // Asking past the end is allowed: it yields zero progress and TempGift1 as the type instead of
    // failing.
    gift = manager->GetGiftProgress();
    EXPECT_FLOAT_EQ(gift.Progress, 0.0f);
    EXPECT_EQ(gift.GiftType, GiftType::TempGift1);
}

// Stopping a level that is not running is harmless, and RunLevel calls do not add up: after two of
// them a single StopLevel ends the run and switches the input off.
TEST_F(GameManagerTest, RunningAndStoppingSwitchThePlayerInputOnceEach) {
    auto& hud = scene->CreateObject("GameHud").AddComponent<GameHudManager>();
    manager->SetCurrentLevel(Level("lvl1"));
    manager->StopLevel(true);
    EXPECT_FALSE(manager->IsLevelRunning());
    manager->RunLevel();
    manager->RunLevel();
    EXPECT_TRUE(manager->IsLevelRunning());
    EXPECT_TRUE(manager->PlayerInputEnabled());
    EXPECT_EQ(hud.SettingsButtonMode(), settings::SettingsScreenMode::Pause) << "a running level offers the pause";
    manager->StopLevel(false);
    EXPECT_FALSE(manager->IsLevelRunning());
    EXPECT_FALSE(manager->PlayerInputEnabled());
}

// No level was chosen, so completion has nothing to act on. The level number must stay at 4 and no
// completed level may be counted.
TEST_F(GameManagerTest, CompletingWithoutALevelChangesNothing) {
    Save().LevelNumber = 4;
    manager->CompleteLevel(true);
    EXPECT_EQ(Save().LevelNumber, 4);
    EXPECT_EQ(Save().CompletedLevelsCount(), 0);
}

} // namespace
} // namespace stowly
