/*
 * Checks the price, level and zone rules of HomeSettings and the on-demand records of HomeData.
 * The settings tests feed short JSON texts through Read and compare the computed tables with
 * numbers worked out by hand. One test joins both sides: HomeUtils combines the player's chosen
 * skins in HomeData with the progression in HomeSettings to get experience and the current step.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"
#include "game/records/home/HomeUtils.h"

namespace stowly::home {
namespace {

// Starts from default settings, so a text names just the fields its test needs. Malformed text
// makes the parser throw, which fails the test.
HomeSettings Read(const char* text) {
    HomeSettings settings;
    engine::Json::Read(nlohmann::json::parse(text), settings);
    return settings;
}

TEST(HomeSettings, SkinPricesExtendTheTableByStepsAndRoundHalvesToEven) {
    const HomeSettings settings = Read(R"({"_mapObjectPrices": [100, 150],
        "_mapObjectPriceSteps": [{"_count": 2, "_priceStep": 30}], "_secondTier": 1.5, "_thirdTier": 2.25})");
    struct Case {
        int index;
        std::array<int, 3> prices;
    };
    // Index 1 is the last listed price, 150, and later ones add 30 each, past the step's count of
    // 2 as well. The tiers multiply that base and round to a multiple of 2: 150 * 1.5 = 225 is
    // 112.5 units, a half that goes to the even 112 and gives 224, while 315 is 157.5 units and
    // goes up to 158, giving 316.
    for (const Case c : {Case{1, {150, 224, 338}}, Case{2, {180, 270, 404}}, Case{3, {210, 316, 472}},
                         Case{4, {240, 360, 540}}, Case{5, {270, 404, 608}}}) {
        EXPECT_EQ(settings.GetMapObjectPrices(c.index, 2), c.prices) << c.index;
    }
    // With a unit below 2 the products round to whole gems themselves.
    EXPECT_EQ(settings.GetMapObjectPrices(0, 0), (std::array<int, 3>{100, 150, 225}));
    // Both halves land on an even number, one downwards and one upwards, which rounding halves up
    // would not do.
    EXPECT_EQ(HomeUtils::RoundTo(2.5f, 1), 2);
    EXPECT_EQ(HomeUtils::RoundTo(3.5f, 1), 4);
}

TEST(HomeSettings, PinPricesGrowOncePerPeriodAndTheLastStepRepeats) {
    const HomeSettings settings = Read(R"({"_pinUnlockPrices": [0, 5, 10],
        "_pinUnlockPriceSteps": [{"_priceStep": 5, "_period": 2}, {"_priceStep": 10, "_period": 3}]})");
    // After the listed 0, 5, 10 the first step adds 5 once and holds 15 for its period of two
    // pins. The second adds 10 and holds 25 for three pins, then repeats as 35 and 45.
    const int expected[] = {0, 5, 10, 15, 15, 25, 25, 25, 35, 35, 35, 45, 45, 45};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(settings.GetPinUnlockPrice(i), expected[i]) << i;
    }
    const HomeSettings zeroPeriod = Read(R"({"_pinUnlockPrices": [1], "_pinUnlockPriceSteps": [{"_priceStep": 1,
        "_period": 0}]})");
    // A period of 0 counts as 1: the price grows with each pin, 1 + 3 * 1 = 4.
    EXPECT_EQ(zeroPeriod.GetPinUnlockPrice(3), 4);
    EXPECT_EQ(HomeSettings().GetPinUnlockPrice(3), 0);
}

TEST(HomeSettings, LevelsFollowRunsOfStepsInOneRoom) {
    const HomeSettings settings = Read(R"({"_progression": [{"_objectId": "a/1"}, {"_objectId": "a/2"},
        {"_objectId": "b/1"}, {"_objectId": "b/2"}, {"_objectId": "b/3"}, {"_objectId": "a/3"}]})");
    // A level is a run of neighbouring steps with the same room prefix, worth 10 points a step: a,
    // a gives 20, b, b, b gives 30, and the return to a starts a new level of 10.
    EXPECT_EQ(settings.GetLevelScoreDelta(), (std::vector<int>{20, 30, 10}));
    EXPECT_EQ(settings.GetLevel(0), 1);
    EXPECT_EQ(settings.GetLevel(19), 1);
    EXPECT_EQ(settings.GetLevel(20), 2);
    EXPECT_EQ(settings.GetLevel(59), 3);
    EXPECT_EQ(settings.GetLevel(60), 4);
    // The listed levels end at 60 points. Beyond them the last delta of 10 repeats, so level 4
    // spans 60 to 69 and level 5 spans 70 to 79.
    EXPECT_EQ(settings.GetLevel(75), 5);
    EXPECT_EQ(settings.GetExperiencePointsRange(2), std::make_pair(20, 49));
    EXPECT_EQ(settings.GetExperiencePointsRange(5), std::make_pair(70, 79));
    // Levels count from 1, so level 0 gets an empty range whose end lies before its start.
    EXPECT_EQ(settings.GetExperiencePointsRange(0), std::make_pair(0, -1));
    EXPECT_EQ(HomeSettings().GetLevel(100), 1);
}

TEST(HomeSettings, ZoneOrderAndObjectIndexComeFromTheProgression) {
    const HomeSettings settings = Read(R"({
        "_mainMapZones": [{"_zoneId": "a"}, {"_zoneId": "b"}, {"_zoneId": "unused"}],
        "_progression": [{"_objectId": "b/1"}, {"_objectId": ""}, {"_objectId": "ghost/1"}, {"_objectId": "a/1"},
                         {"_objectId": "b/2"}]})");
    const auto zones = settings.GetMapZoneSettingsInOrder();
    // Zones come in the order of their first step, b before a. A step with an empty or unknown
    // zone adds none, and a zone without steps is left out.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0]->Id(), "b");
    EXPECT_EQ(zones[1]->Id(), "a");
    // Steps with an empty or unknown object still take up an index.
    EXPECT_EQ(settings.GetObjectProgressionStepIndex("a/1"), 3);
    EXPECT_EQ(settings.GetObjectProgressionStepIndex("nowhere"), -1);

    HomeData data("home");
    data.GetObjectData("b/1", true)->SelectedSkinId = "b/1/red";
    data.GetObjectData("a/1", true)->SelectedSkinId = "";
    // Only b/1 has a skin selected; an empty skin id earns nothing.
    EXPECT_EQ(HomeUtils::CalculateExperiencePoints(&data, &settings), 10);
    EXPECT_EQ(HomeUtils::CalculateProgressionStepIndex(&data, &settings), 2);
    EXPECT_EQ(HomeUtils::CalculateProgressionStepIndex(nullptr, &settings), 0);
}

TEST(HomeData, ReadsFromAnIdAloneAndWritesEmptyScriptRecordsAsEmptyObjects) {
    HomeData read;
    engine::Json::Read(nlohmann::json{{"_id", "home"}}, read);
    EXPECT_EQ(read.Id(), "home");
    EXPECT_TRUE(read.ZonesData().empty());
    EXPECT_EQ(read.ProgressionStepIndex, 0);
    EXPECT_TRUE(read.LevelContent.IsClear());

    // Passing true creates the missing record, which must be written as an object and not as null.
    read.GetActionScriptData("open-zone-a", true);
    EXPECT_EQ(engine::Json::Write(read)["_actionScriptsData"]["open-zone-a"], nlohmann::json::object());
}

TEST(HomeData, DataRefCreatesOnWriteAndPurchasedSkinsStayKnownAfterClear) {
    HomeData data("home");
    DataRef<MapObjectSkinData> ref = data.GetObjectSkinDataRef("a/1/red");
    // Taking or reading a reference creates nothing; the record appears with the first Write.
    EXPECT_EQ(ref.Read(), nullptr);
    EXPECT_TRUE(ref.IsNull());
    ref.Write().IsPurchased = true;
    EXPECT_EQ(data.GetObjectSkinData("a/1/red", false), ref.Read());
    EXPECT_TRUE(data.HasPurchasedSkins());

    data.Clear();
    // The flag outlasts Clear although the count returns to 0.
    EXPECT_TRUE(data.HasPurchasedSkins());
    EXPECT_EQ(data.TotalPurchasedSkins(), 0);
    DataRef<MapObjectData> object = data.GetObjectDataRef("a/1");
    object.Write();
    object.Clear();
    EXPECT_EQ(data.GetObjectData("a/1", false), nullptr);
}

} // namespace
} // namespace stowly::home
