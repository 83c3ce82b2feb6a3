/*
 * Checks the player's save record: that it survives a trip through JSON, tolerates unknown and
 * missing keys, migrates older data and keeps its gift, home and level rules. One helper fills a
 * record with a broad spread of values, and the round-trip test writes, reads and writes it again.
 * The other tests start from a small JSON text or an empty record and look at one rule each. Where
 * a rule reports a problem, a log that captures warnings is opened just before the step that
 * should raise it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "game/records/GameSaveData.h"
#include "tests/game/records/RecordsFixture.h"

namespace stowly {
namespace {

using testing::RecordsTest;
using testing::WarningLog;

const engine::Guid ItemGuid = engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

// Sets members of many kinds, through setters, public fields and nested records, so that one lost
// on the way through JSON shows up in the comparisons. A value added here is best matched by a
// check in the round-trip test.
void Fill(GameSaveData& save) {
    save.SetMoney(120, "test");
    save.SetStars(7, "test");
    save.SetTickets(2, "test");
    save.SetMuteMusic(true);
    save.LevelNumber = 5;
    save.LastVipLevelNumber = 3;
    save.LevelName = "bakery";
    save.LevelReplay = true;
    save.LevelAdditionalReward = LevelReward(50, 5);
    save.FreeHintsUsed = 2;
    save.GiftProgressionIndex = 1;
    save.GiftProgressionStep = 2;
    // One gift ends up reached and a different one unlocked, so mixing up the two sets would be
    // noticed.
    save.SetGiftReached(GiftType::TempGift2);
    save.SetGiftUnlocked(GiftType::TempGift1);
    save.SaveCompletedLevel("kids_room");
    save.SaveCompletedLevel("studio_flat");
    // This level is both completed and reused, which must not raise the completed count: it stays
    // at 2.
    save.ReuseLevel("studio_flat");
    save.SaveCustomizeRewardedWasShown("bakeryRoom/Sofa");
    save.AddCollectedStuff(ItemGuid);
    save.Tutorials().TapToHome = false;

    LevelData& level = save.CurrentLevel();
    level.LevelSceneName = "bakery";
    level.ActiveRoomID = "Room1";
    level.ActiveStageIndex = 2;
    level.LevelStages = {"packing", "stowly"};
    level.SkipStages = {"furniture"};
    level.Stuff["Room/Mug"] =
        StuffData{"Room/Shelf", {1, 2, 3}, {0.1f, 0, 0}, {0, 90, 0}, {1, 1, 1}, CellsArea({1, 2}, {3, 4}), 1};
    level.Doors["Room/Door"] = DoorData{1};
    level.Boxes["Box1"] = BoxData{{4, 0, 5}};
    level.Customizables["Room/Lamp"] = CustomizableObjectData{2};
    level.PlayTime = 42.5f;

    // The order has no map object, and that absence must come back as nullopt and not as an empty
    // string.
    save.GetCityData().AddOrder({"bakery", "chloe", std::nullopt});
    // With true, a missing record is created, so the result can be dereferenced at once. With
    // false, a missing record gives null.
    home::HomeData& home = *save.GetHomeData("home", true);
    home.GetObjectData("hall/mirror", true)->SelectedSkinId = "hall/mirror/gold";
    home.GetObjectSkinData("hall/mirror/gold", true)->IsPurchased = true;
    home.GetZoneData("hall", true)->IsActive = true;
    home.GetActionScriptData("open-zone-hall", true)->Stage = 1;
    home.ProgressionStepIndex = 3;
    home.ExperiencePoints = 30;
    home.LevelContent.Boxes["HomeBox"] = BoxData{{1, 1, 1}};
}

TEST_F(RecordsTest, SaveRecordSurvivesJsonWithEveryMember) {
    GameSaveData original;
    Fill(original);
    const nlohmann::json written = engine::Json::Write(original);

    GameSaveData read;
    engine::Json::Read(written, read);

    // Writing the read record again catches a value that was written but not read back. A member
    // that was never written would be absent from both texts, which is why single values are
    // checked as well.
    EXPECT_EQ(engine::Json::Write(read), written);
    EXPECT_EQ(read.GetMoney(), 120);
    EXPECT_EQ(read.GetTickets(), 2);
    EXPECT_TRUE(read.MuteMusic());
    EXPECT_EQ(read.LevelName, "bakery");
    EXPECT_EQ(read.LevelAdditionalReward, LevelReward(50, 5));
    EXPECT_TRUE(read.UnlockedGifts().contains(GiftType::TempGift1));
    EXPECT_TRUE(read.ReachedGifts().contains(GiftType::TempGift2));
    EXPECT_TRUE(read.IsCompletedLevel("kids_room"));
    EXPECT_TRUE(read.ReusedLevels().contains("studio_flat"));
    EXPECT_TRUE(read.CollectedStuff().contains(ItemGuid));
    EXPECT_FALSE(read.Tutorials().TapToHome);
    EXPECT_EQ(read.CurrentLevel().Stuff.at("Room/Mug").area, CellsArea({1, 2}, {3, 4}));
    EXPECT_EQ(read.CurrentLevel().PlayTime, 42.5f);
    ASSERT_TRUE(read.GetCityData().HasOrders());
    EXPECT_EQ(read.GetCityData().Orders()->front().MapObjectId, std::nullopt);
    // Looked up without creating, so a lost home record shows up as null and is not replaced by an
    // empty one.
    home::HomeData* home = read.GetHomeData("home", false);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetActionScriptData("open-zone-hall", false)->Stage, 1);
    EXPECT_TRUE(home->HasPurchasedSkins());
    EXPECT_EQ(home->LevelContent.Boxes.size(), 1u);

    // The stored text's shape that other readers rely on.
    EXPECT_EQ(written["CompletedLevelsCount"], 2);
    EXPECT_EQ(written["_collectedStuff"][0], "0f8fad5b-d9cb-469f-a165-70867728950e");
    // The area was built from the corners {1, 2} and {3, 4}; the last number of the second corner
    // is stored under tr and hi.
    EXPECT_EQ(written["_currentLevel"]["Stuff"]["Room/Mug"]["area"]["tr"]["hi"], 4);
    // The key has to be present with a null value, since operator[] on a const json object must
    // not be given a missing key.
    EXPECT_TRUE(written["_metaGameData"].is_null());
    // Comparing the whole object also proves that Stage is the one key stored for a script.
    EXPECT_EQ(written["_homeData"][0]["_actionScriptsData"]["open-zone-hall"], nlohmann::json({{"Stage", 1}}));
}

TEST_F(RecordsTest, UnknownKeysAreSkippedAndMissingOnesKeepTheirDefaults) {
    GameSaveData read;
    engine::Json::Read(nlohmann::json::parse(R"({
        "LevelNumber": 4, "SomethingNew": {"a": 1}, "CompletedLevelsCount": 99,
        "_currentLevel": {"PlayTime": 3, "Future": true}
    })"),
                       read);

    EXPECT_EQ(read.LevelNumber, 4);
    // The stored 99 is ignored on reading. The count follows the completed levels, and this text
    // lists none.
    EXPECT_EQ(read.CompletedLevelsCount(), 0);
    EXPECT_EQ(read.LevelName, "");
    // A text without a version is taken to be of the current structure.
    EXPECT_EQ(read.DataVersion(), GameSaveData::StructureVersion);
    EXPECT_EQ(read.CurrentLevel().PlayTime, 3.0f);
    EXPECT_EQ(read.CurrentLevel().LevelSceneName, std::nullopt);
    EXPECT_TRUE(read.Tutorials().TapToPin);
    EXPECT_EQ(read.GetHomeData("home", false), nullptr);
}

TEST_F(RecordsTest, MigrationRaisesOldVersionsAndKeepsNewerOnesWithAWarning) {
    struct Case {
        int stored;
        int after;
        std::size_t warnings;
    };
    // Version 0 is raised to 1, version 1 stays, and version 2 is newer than the code knows, so it
    // is kept and gives one warning.
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 0}, Case{2, 2, 1}}) {
        // Opened anew for each case, so that warnings do not add up across the loop.
        WarningLog log;
        GameSaveData read;
        engine::Json::Read(nlohmann::json{{"DataVersion", c.stored}}, read);
        read.OnAfterLoad();
        EXPECT_EQ(read.DataVersion(), c.after) << c.stored;
        EXPECT_EQ(log.Warnings().size(), c.warnings) << c.stored;
    }
}

TEST_F(RecordsTest, CityRecordMovesOutOfItsOlderPlace) {
    GameSaveData read;
    engine::Json::Read(nlohmann::json::parse(R"({"_cityData": null,
        "_metaGameData": {"_orders": [{"LevelId": "bakery", "CustomerId": "emma", "MapObjectId": "b1"}]}})"),
                       read);

    // OnAfterLoad is not called in this test, so the orders must already be reachable after
    // reading and asking for the city record.
    EXPECT_EQ(read.GetCityData().Orders()->front().LevelId, "bakery");
    const nlohmann::json written = engine::Json::Write(read);
    // Once written again, the older key is null and the orders appear under the new one, so the
    // data is not stored twice.
    EXPECT_TRUE(written["_metaGameData"].is_null());
    EXPECT_EQ(written["_cityData"]["_orders"][0]["MapObjectId"], "b1");
}

TEST_F(RecordsTest, GiftsMoveFromReachedToUnlockedAndAnUnlockedOneIsNotReachedAgain) {
    GameSaveData save;
    save.SetGiftReached(GiftType::TempGift1);
    save.SetGiftUnlocked(GiftType::TempGift1);
    // Unlocking a gift also takes it out of the reached set.
    EXPECT_TRUE(save.ReachedGifts().empty());

    WarningLog log;
    save.SetGiftReached(GiftType::TempGift1);
    EXPECT_TRUE(save.ReachedGifts().empty());
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], "Gift 'TempGift1' is already unlocked.");
}

TEST_F(RecordsTest, HomeRecordsKeepTheirAddressesWhileOthersAreAdded) {
    GameSaveData save;
    // Callers may hold on to this pointer, so adding records must not move existing ones. Twenty
    // additions are enough to make a plain growing array of values reallocate.
    home::HomeData* first = save.GetHomeData("home", true);
    for (int i = 0; i < 20; ++i) {
        save.GetHomeData("other" + std::to_string(i), true);
    }
    EXPECT_EQ(save.GetHomeData("home", false), first);
}

TEST(LevelData, OnlyBoxPositionsLeaveALevelClear) {
    LevelData level;
    level.Boxes["Box"] = BoxData{};
    // A box entry alone still counts as clear, while a single door entry below does not.
    EXPECT_TRUE(level.IsClear());
    level.Doors["Door"] = DoorData{1};
    EXPECT_FALSE(level.IsClear());
    level.LevelSceneName = "x";
    level.Clear();
    EXPECT_TRUE(level.IsClear());
    // Checked separately because IsClear would not notice boxes that were left behind.
    EXPECT_TRUE(level.Boxes.empty());
    EXPECT_EQ(level.LevelSceneName, std::nullopt);
}

} // namespace
} // namespace stowly
