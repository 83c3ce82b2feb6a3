/*
 * Checks the game settings in two ways: by laying remote JSON over a fresh object, and by loading
 * the real settings asset. The overlay tests feed keys through a helper one at a time, rebuild the
 * level queues where they are needed and then read values back through the getters. They cover
 * accepted value forms, the matching of exclusions, the fallback for emptied tables and the order
 * of the queues. The last test checks that the asset's own tables agree with each other.
 */
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "engine/platform/DataFolder.h"
#include "game/records/GameSettings.h"
#include "tests/game/records/RecordsFixture.h"

namespace stowly {
namespace {

using testing::RecordsTest;
using testing::WarningLog;

// Reduces a queue to its ids in order, so one comparison checks both which levels it holds and how
// they are sorted.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<LevelSettings>>& levels) {
    std::vector<std::string> ids;
    for (const auto& level : levels) {
        ids.push_back(level->Id());
    }
    return ids;
}

// Applies each key in turn, and members that are not named keep their values. A failed ASSERT
// leaves only this helper: the remaining keys are not applied, but the calling test goes on.
void Overlay(GameSettings& settings, const nlohmann::json& remote) {
    for (const auto& [key, value] : remote.items()) {
        ASSERT_TRUE(GameSettings::IsRemoteMember(key)) << key;
        const auto error = engine::Json::ReadMember(settings, key, value);
        ASSERT_FALSE(error) << key << ": " << *error;
    }
}

TEST_F(RecordsTest, RemoteConfigurationReachesTheTuningKeys) {
    GameSettings settings;
    Overlay(settings, nlohmann::json::parse(R"({
        "_showRateAppAfterLevel": 7, "_stuffBounceEasing": "OutBack", "ShowBoxFromSkyEasing": 24,
        "OpenStartScale": {"x": 1, "y": 2, "z": 3}, "_firstLevelReward": {"_gems": 70},
        "_levels": [{"_id": "a", "_name": "A", "_size": 2, "_category": "Shop"}, {"_id": "b", "_category": 4}],
        "_vipLevelIds": ["b"], "_giftsUnlockingOrder": ["TempGift2", 0], "_excludedBoxes": ["a/Box"],
        "_onlyStowlyMode": true, "BoxPlankScale": 2.5, "EnableUIBox": false,
        "_citySettings": {"_pinsCount": [4]},
        "_homeGeneralSettings": {"_homeRoundPrice": 5},
        "_homeSettings": [{"_id": "home", "_mapObjectPrices": [10]}]
    })"));
    // The main and VIP queues are derived from the level tables, so they are rebuilt after an
    // overlay and before they are read.
    settings.UpdateLevelQueues();

    EXPECT_EQ(settings.ShowRateAppAfterLevel(), 7);
    // An easing may be given by name, as here, or by number, as on the next line, where 24 reads
    // as OutElastic.
    EXPECT_EQ(settings.StuffBounceEasing(), engine::Ease::OutBack);
    EXPECT_EQ(settings.ShowBoxFromSkyEasing, engine::Ease::OutElastic);
    EXPECT_EQ(settings.OpenStartScale, engine::Vector3(1, 2, 3));
    // A reward that names only its gems gets 0 for the other part.
    EXPECT_EQ(settings.FirstLevelReward(), LevelReward(70, 0));
    EXPECT_EQ(Ids(settings.MainLevels()), std::vector<std::string>{"a"});
    EXPECT_EQ(settings.GetLevelSettings("b")->Category(), LevelCategory::School);
    EXPECT_TRUE(settings.IsVipLevel("b"));
    // The order list mixes a name and a number, and both forms are accepted.
    EXPECT_EQ(settings.GetGiftType(0), GiftType::TempGift2);
    EXPECT_EQ(settings.GetLevelExcludedBoxes("a"), std::vector<std::string>{"Box"});
    EXPECT_TRUE(settings.OnlyStowlyMode());
    EXPECT_EQ(settings.BoxPlankScale, 2.5f);
    EXPECT_FALSE(settings.EnableUIBox);
    // The list has a single entry, so index 9 falls back to that last one.
    EXPECT_EQ(settings.GetCitySettings().GetPinsCount(9), 4);
    EXPECT_EQ(settings.GetHomeGeneralSettings().HomeRoundPrice(), 5);
    // This key is not in the overlay, so the value is the default, although its sibling in the
    // same object was changed.
    EXPECT_EQ(settings.GetHomeGeneralSettings().HomeAfterLevel(), 3);
    EXPECT_EQ(settings.GetHomeSettings("home").GetMapObjectPrices(3, 1)[0], 10);
    // These two keys are not open to remote change, and the helper above would fail on them.
    EXPECT_FALSE(GameSettings::IsRemoteMember("_startingMoney"));
    EXPECT_FALSE(GameSettings::IsRemoteMember("AllowAnyStuffPlaces"));
}

TEST_F(RecordsTest, ExclusionsMatchTheWholeLevelId) {
    GameSettings settings;
    Overlay(settings, {{"_excludedBoxes", {"lvl1/BoxA", "lvl10/BoxB", "lvl1/Room/BoxC", "lvl2/BoxD", "lvl1"}},
                       {"_excludedStages", {"lvl1/packing", "lvl1x/stowly"}}});

    // Of the five entries only "lvl1/BoxA" fits. "lvl10/BoxB" merely begins with the same letters,
    // "lvl1/Room/BoxC" has one part too many and "lvl1" names no box.
    EXPECT_EQ(settings.GetLevelExcludedBoxes("lvl1"), std::vector<std::string>{"BoxA"});
    EXPECT_EQ(settings.GetLevelExcludedBoxes("lvl10"), std::vector<std::string>{"BoxB"});
    EXPECT_EQ(settings.GetLevelExcludedStages("lvl1"), std::vector<std::string>{"packing"});
    EXPECT_TRUE(settings.GetLevelExcludedStuff("lvl1").empty());
}

TEST_F(RecordsTest, EmptiedTablesKeepTheAssetsEntriesWithAWarning) {
    GameSettings settings;
    // This first overlay stands in for the values an asset would bring; the second one then tries
    // to empty them.
    Overlay(settings, nlohmann::json::parse(R"({
        "_levels": [{"_id": "a"}], "_levelsReward": [{"_gems": 5}], "_giftsUnlockingProgression": [2],
        "_citySettings": {"_pinsCount": [3]},
        "_homeSettings": [{"_id": "home", "_mapObjectPrices": [100], "_pinUnlockPrices": [0, 5],
                           "_progression": [{"_objectId": "hall/lamp"}]}]
    })"));

    // Opened after the first overlay, so that only warnings from the second are counted.
    WarningLog log;
    Overlay(settings, nlohmann::json::parse(R"({
        "_levels": [], "_levelsReward": [], "_giftsUnlockingProgression": null, "_citySettings": {"_pinsCount": []},
        "_homeSettings": [{"_id": "home", "_secondTier": 2, "_mapObjectPrices": [], "_pinUnlockPrices": []}]
    })"));
    settings.UpdateLevelQueues();

    EXPECT_EQ(Ids(settings.MainLevels()), std::vector<std::string>{"a"});
    EXPECT_EQ(settings.GetLevelReward(1), LevelReward(5, 0));
    EXPECT_EQ(settings.GetGiftsProgressionTotalSteps(0), 2);
    EXPECT_EQ(settings.GetCitySettings().GetPinsCount(0), 3);
    const home::HomeSettings& home = settings.GetHomeSettings("home");
    // The base price of 100 comes from the first overlay, although the second one sent the same
    // home with an empty price list.
    EXPECT_EQ(home.GetMapObjectPrices(0, 1), (std::array<int, 3>{100, 200, 100}));
    EXPECT_EQ(home.GetPinUnlockPrice(1), 5);
    // The second overlay leaves the progression out of the home entry, and the earlier steps are
    // still there.
    EXPECT_EQ(home.GetObjectProgressionStepIndex("hall/lamp"), 0);
    // Six tables arrive empty or null, and the progression is left out, which matches the seven
    // warnings.
    EXPECT_EQ(log.Warnings().size(), 7u);
}

TEST_F(RecordsTest, LevelQueuesSplitVipLevelsInTheirListOrder) {
    GameSettings settings;
    Overlay(settings, nlohmann::json::parse(R"({"_levels": [{"_id": "a"}, {"_id": "b"}, {"_id": "c"}],
                                                 "_vipLevelIds": ["b", "a", "missing"],
                                                 "_levelsReward": [{"_gems": 1}, {"_gems": 2}]})"));
    settings.UpdateLevelQueues();

    EXPECT_EQ(Ids(settings.MainLevels()), std::vector<std::string>{"c"});
    // VIP levels follow the order of their id list, not that of the level table. The id "missing"
    // has no level and is passed over.
    EXPECT_EQ(Ids(settings.VipLevels()), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(settings.GetLevelSettings("a")->IsVip());
    EXPECT_FALSE(settings.ContainsLevelSettings(""));
    // Rewards are looked up by a number counted from 1 and held within the table. With two
    // entries, 0 and 1 give the first and 9 gives the last.
    EXPECT_EQ(settings.GetLevelReward(0).Gems(), 1);
    EXPECT_EQ(settings.GetLevelReward(1).Gems(), 1);
    EXPECT_EQ(settings.GetLevelReward(9).Gems(), 2);
    EXPECT_THROW(settings.GetHomeSettings("nowhere"), std::exception);
}

TEST_F(RecordsTest, SettingsAssetLoadsAndHoldsTogether) {
    WarningLog log;
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    settings->UpdateLevelQueues();
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_GT(settings->StartingMoney(), 0);

    std::set<std::string> ids;
    int largest = 0;
    for (const auto& queue : {settings->MainLevels(), settings->VipLevels()}) {
        for (const auto& level : queue) {
            EXPECT_TRUE(engine::DataFolder::IsPlainName(level->Id())) << level->Id();
            // The set spans both queues, so an id repeated within one queue or shared between the
            // two fails here.
            EXPECT_TRUE(ids.insert(level->Id()).second) << level->Id();
            EXPECT_GE(level->Size(), 1);
            largest = std::max(largest, level->Size());
        }
    }
    EXPECT_FALSE(settings->MainLevels().empty());
    // A number past the end of the reward table repeats its last entry, so equal rewards here
    // would suggest that the table is too short for the largest level. The check also needs a
    // largest size of at least 2, since 0 and 1 share an entry.
    EXPECT_NE(settings->GetLevelReward(largest), settings->GetLevelReward(largest - 1));
    // Each gift in the order needs its own number of steps, so the two lists must be equally long.
    EXPECT_EQ(settings->GiftsUnlockingOrder().size(), settings->GiftsUnlockingProgression().size());
    EXPECT_FALSE(settings->GiftsUnlockingOrder().empty());
    EXPECT_NO_THROW(settings->PredefinedStuff());
    EXPECT_GT(settings->GetCitySettings().GetPinsCount(0), 0);
    EXPECT_FALSE(settings->GetCitySettings().IntroConversation().Messages().empty());

    const home::HomeSettings& home = settings->GetHomeSettings("home");
    EXPECT_FALSE(home.Progression().empty());
    for (const home::ProgressionStep& step : home.Progression()) {
        if (!step.ObjectId().empty()) {
            // The zone is the text before the first slash: "hall/lamp" gives "hall". Without a
            // slash, find returns npos and the whole id is used.
            const std::string zone = step.ObjectId().substr(0, step.ObjectId().find('/'));
            EXPECT_NE(home.GetMapZoneSettings(zone), nullptr) << step.ObjectId();
        }
    }
    EXPECT_GT(home.GetMapObjectPrices(0)[2], home.GetMapObjectPrices(0)[0]);
    // Prices must rise with the index, here from 3 to 30.
    EXPECT_LT(home.GetMapObjectPrices(3)[0], home.GetMapObjectPrices(30)[0]);
}

} // namespace
} // namespace stowly
