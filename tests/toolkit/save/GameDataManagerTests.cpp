/*
 * Checks how game save records are loaded, cached, saved and removed through GameDataManager, and
 * what pausing and quitting do to them. A record is created or read on first use and then shared
 * from the cache, while the tests look into the key-value store directly to see what was really
 * written. Counters on TestSaveData tell how often the load, save and close hooks ran. The last
 * tests quit the application and check that the closing save neither repeats nor overwrites what
 * it should leave alone.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "toolkit/common/InvalidCastError.h"
#include "toolkit/save/GameDataManager.h"
#include "toolkit/save/SaveFixture.h"

namespace quillora::testing {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Comparing parsed JSON rather than text makes key order and spacing irrelevant.
nlohmann::json StoredJson(engine::KeyValueStore& store, const char* key) {
    return nlohmann::json::parse(store.GetString(key));
}

TEST_F(SaveTest, FreshRecordIsFirstLaunchAndRoundTripsThroughTheStore) {
    TestSaveData& record = *TestSaveData::Instance();
    EXPECT_TRUE(record.IsFirstLaunch());
    EXPECT_EQ(record.Identifier(), std::string(Key));
    record.SetMuteMusic(true);
    record.SetIsHapticEnabled(false);
    // Setting index 1 on an empty list also creates index 0 with a zero, hence [0, 40] in the
    // stored record.
    record.SetCurrency(1, 40, "test");
    record.levelNumber = 7;
    record.Save();

    const nlohmann::json stored = StoredJson(Store(), Key);
    // The first-launch flag is stored as false although the record reported true before saving, so
    // the next load no longer counts as a first launch.
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"MuteMusic": true, "MuteSfx": false, "IsHapticEnabled": false,
        "_isFirstLaunch": false, "_currencies": [0, 40], "LevelNumber": 7, "CollectedStuff": ["mug"]})"));

    // Reading through the storage bypasses the manager's cache and gives a separate object, so the
    // after-load hook has to be called by hand.
    std::shared_ptr<TestSaveData> reread = GameDataManager::Instance().Storage().Load<TestSaveData>(Key);
    ASSERT_NE(reread, nullptr);
    reread->OnAfterLoad();
    EXPECT_FALSE(reread->IsFirstLaunch());
    EXPECT_TRUE(reread->MuteMusic());
    EXPECT_EQ(reread->GetCurrency(1), 40);
    EXPECT_EQ(reread->levelNumber, 7);
}

TEST_F(SaveTest, LoadingReadsTheStoredRecordOnceAndCachesIt) {
    Store().SetString(Key, R"({"LevelNumber": 12, "_isFirstLaunch": false, "Unknown": {"x": 1}})");
    // A blank key stands for the default one: the load with Key below returns the same object.
    std::shared_ptr<TestSaveData> first = GameDataManager::Instance().Load<TestSaveData>("  ");
    std::shared_ptr<TestSaveData> second = GameDataManager::Instance().Load<TestSaveData>(Key);
    EXPECT_EQ(first, second);
    // The second load came from the cache, so the hook ran just once.
    EXPECT_EQ(first->afterLoads, 1);
    EXPECT_EQ(first->levelNumber, 12);
    EXPECT_FALSE(first->IsFirstLaunch());
    EXPECT_EQ(first->collected, std::vector<std::string>{"mug"}) << "a missing key keeps the constructor's value";
}

TEST_F(SaveTest, UnreadableSaveIsKeptAsideAndAFreshRecordTakesItsPlace) {
    // Three ways to fail: text cut short, a string where a boolean belongs, and an array where the
    // record's object belongs.
    for (const char* unreadable : {"{\"MuteMusic\": tru", R"({"MuteMusic": "yes"})", "[1, 2]"}) {
        SCOPED_TRACE(unreadable);
        // Drops the record cached by the previous round; otherwise Load would return it without
        // reading the store.
        GameDataManager::Instance().Remove(Key);
        Store().SetString(Key, unreadable);
        // The count carries over from earlier rounds, so only the difference is checked.
        const std::size_t errorsBefore = engine::Log::ErrorCount();

        std::shared_ptr<TestSaveData> record = GameDataManager::Instance().Load<TestSaveData>(Key);
        EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore + 1);
        EXPECT_TRUE(record->IsFirstLaunch());
        EXPECT_FALSE(record->MuteMusic());
        EXPECT_EQ(Store().GetString("GameSaveData.unreadable"), unreadable);

        EXPECT_TRUE(GameDataManager::Instance().Save(Key));
        EXPECT_EQ(StoredJson(Store(), Key)["_isFirstLaunch"], false);
        EXPECT_EQ(Store().GetString("GameSaveData.unreadable"), unreadable) << "saving leaves the kept text alone";
    }
}

TEST_F(SaveTest, NullWhereACollectionBelongsReadsAsEmpty) {
    Store().SetString(Key, R"({"_currencies": null, "CollectedStuff": null, "MuteSfx": true})");
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    TestSaveData& record = *TestSaveData::Instance();
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
    EXPECT_TRUE(record.MuteSfx());
    EXPECT_TRUE(record.collected.empty());
    // The list is empty, and a currency beyond its end reads as 0.
    EXPECT_EQ(record.GetCurrency(0), 0);
}

TEST_F(SaveTest, CachedRecordOfAnotherTypeIsAnInvalidCast) {
    GameDataManager::Instance().Load<TestSaveData>(Key);
    struct Other final : QuillGameSaveDataOf<Other> {
        static void Describe(engine::TypeBuilder<Other>& type) { type.Base<QuillGameSaveData>(); }
    };
    // A cached record is not replaced or reread for another type; both ways of asking for it
    // throw.
    EXPECT_THROW(GameDataManager::Instance().GetData<Other>(Key), InvalidCastError);
    EXPECT_THROW(GameDataManager::Instance().Load<Other>(Key), InvalidCastError);
    // A key with nothing cached gives null rather than an exception.
    EXPECT_EQ(GameDataManager::Instance().GetData<Other>("Nothing"), nullptr);
}

TEST_F(SaveTest, SavingAnUncachedRecordFailsAndRemovingDeletesTheKey) {
    // Save writes only cached records, and nothing has been loaded yet.
    EXPECT_FALSE(GameDataManager::Instance().Save(Key));
    GameDataManager::Instance().Load<TestSaveData>(Key);
    EXPECT_TRUE(GameDataManager::Instance().Save(Key));
    EXPECT_TRUE(GameDataManager::Instance().Storage().Remove(Key));
    // The result tells whether the key was there, so the second removal returns false.
    EXPECT_FALSE(GameDataManager::Instance().Storage().Remove(Key));
    // The stored text is already gone; the manager must still drop its cached record without
    // failing on the missing key.
    GameDataManager::Instance().Remove(Key);
    EXPECT_EQ(GameDataManager::Instance().GetData(Key), nullptr);
}

TEST_F(SaveTest, PauseThenQuitInOneFrameSavesOnceWithoutClosing) {
    TestSaveData& record = *TestSaveData::Instance();
    engine::FrameLoop::RunFrame(Frame, false);
    engine::Application::SetPaused(true);
    engine::Application::Quit();
    // The pause has saved, and a quit in the same frame adds neither a second save nor the close
    // hooks.
    EXPECT_EQ(record.saves, 1);
    EXPECT_EQ(record.closes, 0);
}

TEST_F(SaveTest, QuitWithoutAPauseInItsFrameRunsTheCloseHooksThenSaves) {
    TestSaveData& record = *TestSaveData::Instance();
    engine::Application::SetPaused(true);
    // Moves on to another frame, so that the quit no longer counts as part of the pause.
    engine::FrameLoop::RunFrame(Frame, false);
    engine::Application::SetPaused(false);
    // Changed after the save made by the pause, so finding 3 in the store proves that the quit
    // saved again.
    record.levelNumber = 3;
    engine::Application::Quit();
    EXPECT_EQ(record.saves, 2);
    EXPECT_EQ(record.closes, 1);
    EXPECT_EQ(StoredJson(Store(), Key)["LevelNumber"], 3);
}

TEST_F(SaveTest, RawTextInstalledBeforeQuitSurvivesTheQuit) {
    // Loads the record first, so there is a cached one that an ordinary quit would save over the
    // raw text.
    TestSaveData::Preload();
    TestSaveData::WriteRawTextAndCloseApplication(R"({"LevelNumber": 99})");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(Store().GetString(Key), R"({"LevelNumber": 99})");
    // Zero saves shows that the quit skipped the record instead of happening to write the same
    // text.
    EXPECT_EQ(TestSaveData::Instance()->saves, 0);
}

TEST_F(SaveTest, RemoveAndCloseApplicationLeavesNothingStored) {
    TestSaveData::Instance()->Save();
    ASSERT_TRUE(Store().Has(Key));
    // The cached record must not be saved by the quit either, as that would bring the key back.
    TestSaveData::RemoveAndCloseApplication();
    EXPECT_FALSE(Store().Has(Key));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

} // namespace
} // namespace quillora::testing
