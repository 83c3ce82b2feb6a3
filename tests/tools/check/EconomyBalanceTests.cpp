// The economy rule over small settings: what the rooms pay against what the home costs.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "game/records/GameSettings.h"
#include "game/records/RecordTypes.h"
#include "tools/check/EconomyBalance.h"

namespace nookwise::check {
namespace {

constexpr float MostGenerous = 1.5f;

/// Three rooms (sizes 1, 2 and 3, one of them VIP) and a home of three objects and an action step between them.
stowly::GameSettings SmallGame(const nlohmann::json& changes) {
    stowly::RegisterRecordTypes();
    nlohmann::json description = nlohmann::json::parse(R"({
        "_startingMoney": 100,
        "_levels": [{"_id": "a", "_size": 1}, {"_id": "b", "_size": 2}, {"_id": "v", "_size": 3}],
        "_vipLevelIds": ["v"],
        "_firstLevelReward": {"_gems": 50, "_stars": 5},
        "_levelsReward": [{"_gems": 100, "_stars": 5}, {"_gems": 200, "_stars": 10}, {"_gems": 300, "_stars": 15}],
        "_homeGeneralSettings": {"_homeRoundPrice": 10},
        "_homeSettings": [{"_id": "home", "_mapObjectPrices": [200, 250], "_secondTier": 1.5, "_thirdTier": 2,
            "_mapObjectPriceSteps": [{"_count": 5, "_priceStep": 50}], "_pinUnlockPrices": [0, 10],
            "_pinUnlockPriceSteps": [{"_priceStep": 5, "_period": 1}],
            "_progression": [{"_objectId": "r/sofa"}, {"_actionId": "talk"}, {"_objectId": "r/lamp"},
                             {"_objectId": "r/rug"}]}]
    })");
    description.merge_patch(changes);
    stowly::GameSettings settings;
    for (const auto& [key, value] : description.items()) {
        const auto error = engine::Json::ReadMember(settings, key, value);
        EXPECT_FALSE(error) << key << ": " << *error;
    }
    settings.UpdateLevelQueues();
    return settings;
}

TEST(EconomyBalance, CountsEveryRoomOnceAndEveryObjectsPinAndFirstLook) {
    const EconomyBalance balance = EconomyBalance::Of(SmallGame(nlohmann::json::object()));
    EXPECT_EQ(balance.levels, 3);
    EXPECT_EQ(balance.objects, 3) << "the action step costs nothing";
    // 100 to start, 50 for the first room, then 200 and 300 by size; stars 5 + 10 + 15.
    EXPECT_EQ(balance.earned, stowly::LevelReward(650, 30));
    // Objects at progression indexes 0, 2 and 3: gems 200 + 300 + 350, pins 0 + 15 + 20.
    EXPECT_EQ(balance.price, stowly::LevelReward(850, 35));
}

TEST(EconomyBalance, TheRoomsMustBuyTheWholeHomeWithoutMakingItsLastRoomsIdle) {
    const struct {
        const char* what;
        const char* changes;
        const char* fault; // a part of the report, or empty when the balance holds
    } cases[] = {
        {"short of both", "{}", "the rooms pay 650 gems and the home costs 850; the rooms pay 30 stars"},
        {"enough", R"({"_startingMoney": 300, "_firstLevelReward": {"_gems": 50, "_stars": 10}})", ""},
        {"far too generous", R"({"_startingMoney": 1000, "_firstLevelReward": {"_gems": 50, "_stars": 10}})",
         "the rooms pay 1550 gems, more than 1.5 times the home's 850"},
        {"short of stars alone", R"({"_startingMoney": 300})", "the rooms pay 30 stars and the home costs 35"},
    };
    for (const auto& c : cases) {
        const std::string fault = EconomyBalance::Of(SmallGame(nlohmann::json::parse(c.changes))).Fault(MostGenerous);
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
            EXPECT_NE(fault.find("(3 rooms, 3 home objects)"), std::string::npos) << c.what << ": " << fault;
        }
    }
}

} // namespace
} // namespace nookwise::check
