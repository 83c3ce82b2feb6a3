#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"

// The city's order rules, seen from the save: a record is stored before the game starts, the touch player brings the
// city up, and the orders it saved are read back.

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view SaveKey = "GameSaveData";

fs::path FreshFolder(const std::string& name) {
    return nookwise::testing::FreshFolder("orders", name);
}

void StorePartialRecord(const fs::path& data, const json& members) {
    engine::KeyValueStore::Open(data / "prefs.db")->SetString(SaveKey, members.dump());
}

void StoreRemoteConfiguration(const fs::path& data, const json& overlay) {
    fs::create_directories(data / "pelora");
    std::ofstream(data / "pelora" / "remote-config.json") << overlay.dump();
}

/// The ids of the game's main rooms, in their order, as the running game's settings list them.
std::vector<std::string> MainLevelIds(DriverProcess& game) {
    const json settings = game.Ask("settings").value("value", json());
    std::set<std::string> vip;
    for (const json& id : settings.value("_vipLevelIds", json::array())) {
        vip.insert(id.get<std::string>());
    }
    std::vector<std::string> ids;
    for (const json& level : settings.value("_levels", json::array())) {
        const std::string id = level["_id"].get<std::string>();
        if (!vip.contains(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

/// Brings the city up by touches and answers the orders it saved for this visit.
json CityOrders(DriverProcess& game) {
    const json played = game.Ask("play city");
    EXPECT_TRUE(played.value("ok", false)) << played.dump();
    return game.Record()["_cityData"]["_orders"];
}

std::vector<std::string> LevelsOf(const json& orders) {
    std::vector<std::string> levels;
    for (const json& order : orders) {
        levels.push_back(order["LevelId"].get<std::string>());
    }
    return levels;
}

TEST(CityOrders, UnfinishedOrdersKeepTheirLevelCustomerAndBuildingOverARestart) {
    const fs::path data = FreshFolder("restart");
    StorePartialRecord(data, {{"LevelNumber", 4}, {"_completedLevels", {"lvl1", "lvl2"}}});
    json first;
    {
        DriverProcess game(data, {"--seed", "3"});
        first = CityOrders(game);
        EXPECT_EQ(game.Ask("quit").value("ok", false), true);
        EXPECT_EQ(game.Finish(), 0);
    }
    ASSERT_FALSE(first.empty());
    for (const json& order : first) {
        EXPECT_TRUE(order["MapObjectId"].is_string()) << "every order has its pin: " << order.dump();
    }
    DriverProcess again(data, {"--seed", "11"});
    EXPECT_EQ(CityOrders(again), first) << "another seed, the same orders on the same buildings";
    EXPECT_EQ(again.Errors(), 0);
}

TEST(CityOrders, AnOrderWhoseBuildingVanishedMovesToAFreeBuildingAndKeepsItsCustomer) {
    const fs::path data = FreshFolder("vanished");
    const json stored = {{"LevelId", "lvl2"}, {"CustomerId", "maya"}, {"MapObjectId", "torn-down"}};
    StorePartialRecord(
        data,
        {{"LevelNumber", 2}, {"_completedLevels", {"lvl1"}}, {"_cityData", {{"_orders", json::array({stored})}}}});
    DriverProcess game(data);
    const json orders = CityOrders(game);
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders[0]["LevelId"], "lvl2");
    EXPECT_EQ(orders[0]["CustomerId"], "maya");
    ASSERT_TRUE(orders[0]["MapObjectId"].is_string());
    EXPECT_NE(orders[0]["MapObjectId"], "torn-down");
    EXPECT_EQ(game.Errors(), 0) << "a warning, not an error";
}

TEST(CityOrders, OnceEveryRoomIsFinishedFinishedRoomsComeBackReusedButNeverTheFirst) {
    const fs::path data = FreshFolder("reuse");
    std::vector<std::string> main;
    {
        DriverProcess probe(data);
        probe.Ask("step 1");
        main = MainLevelIds(probe);
    }
    ASSERT_GE(main.size(), 2u);
    fs::remove_all(data);
    fs::create_directories(data);
    StorePartialRecord(data, {{"LevelNumber", static_cast<int>(main.size()) + 1}, {"_completedLevels", main}});
    DriverProcess game(data);
    const std::vector<std::string> levels = LevelsOf(CityOrders(game));
    ASSERT_FALSE(levels.empty()) << "finished rooms are offered again";
    const json record = game.Record();
    const auto reused = record["_reusedLevels"].get<std::vector<std::string>>();
    for (const std::string& level : levels) {
        if (std::find(main.begin(), main.end(), level) == main.end()) {
            continue; // a VIP order that came due, new rather than reused
        }
        EXPECT_NE(level, main.front()) << "the first room is never reused";
        EXPECT_NE(std::find(reused.begin(), reused.end(), level), reused.end()) << level << " is marked reused";
    }
    EXPECT_EQ(std::set<std::string>(levels.begin(), levels.end()).size(), levels.size()) << "no room twice";
}

// With a recharge of 3 after a VIP room won at level 6, the next VIP order waits until level 10.
TEST(CityOrders, AVipOrderReturnsOnlyOnceItsRechargeHasPassedAndAlwaysForAiden) {
    struct Case {
        int levelNumber;
        bool vipOffered;
    };
    for (const Case& check : {Case{9, false}, Case{10, true}}) {
        const fs::path data = FreshFolder("vip" + std::to_string(check.levelNumber));
        StoreRemoteConfiguration(data, {{"_vipLevelIds", {"lvl3"}}, {"_vipLevelsStart", 3}, {"_vipLevelsRecharge", 3}});
        StorePartialRecord(
            data, {{"LevelNumber", check.levelNumber}, {"LastVipLevelNumber", 6}, {"_completedLevels", {"lvl1"}}});
        DriverProcess game(data);
        const json orders = CityOrders(game);
        const std::vector<std::string> levels = LevelsOf(orders);
        const auto vip = std::find(levels.begin(), levels.end(), "lvl3");
        EXPECT_EQ(vip != levels.end(), check.vipOffered) << "level number " << check.levelNumber;
        if (vip != levels.end()) {
            EXPECT_EQ(orders[vip - levels.begin()]["CustomerId"], "aiden");
        }
    }
}

// The villa is one of the two buildings that take a rich interior. An order that waits for a building is placed
// only once the saved ones have theirs, so it can never take the villa from the order that was saved on it.
TEST(CityOrders, AnOrderWithoutABuildingNeverTakesTheBuildingSavedForALaterOrder) {
    const json waiting = {{"LevelId", "lvl9"}, {"CustomerId", "maya"}, {"MapObjectId", nullptr}};
    const json onTheVilla = {{"LevelId", "vip1"}, {"CustomerId", "aiden"}, {"MapObjectId", "villa"}};
    for (const char* seed : {"1", "2", "3", "4"}) {
        const fs::path data = FreshFolder(std::string("reserved") + seed);
        StorePartialRecord(data, {{"LevelNumber", 5},
                                  {"_completedLevels", {"lvl1", "lvl2", "lvl3", "lvl4"}},
                                  {"_cityData", {{"_orders", json::array({waiting, onTheVilla})}}}});
        DriverProcess game(data, {"--seed", seed});
        const json orders = CityOrders(game);
        ASSERT_GE(orders.size(), 2u);
        EXPECT_EQ(orders[0]["LevelId"], "lvl9");
        EXPECT_NE(orders[0]["MapObjectId"], "villa") << "seed " << seed;
        EXPECT_EQ(orders[1]["LevelId"], "vip1");
        EXPECT_EQ(orders[1]["MapObjectId"], "villa") << "seed " << seed << ": the saved order keeps its pin";
    }
}

// The town draws its shadows nearer and coarser than the rooms do; the rooms get theirs back whether the player goes
// straight to an order or through the home first.
TEST(CityOrders, TheTownsShadowSettingsStayInTheTownOnTheWayToARoomAndBackFromTheHome) {
    const fs::path data = FreshFolder("shadows");
    const json tutorials = {{"TapToPin", false}, {"TapToStart", false}, {"TapToHome", false}, {"EarnStars", false}};
    StorePartialRecord(data, {{"_isFirstLaunch", false},
                              {"LevelNumber", 4},
                              {"_completedLevels", {"lvl1", "lvl2", "lvl3"}},
                              {"_tutorials", tutorials}});
    DriverProcess game(data, {"--seed", "3"});
    const json before = game.Ask("stats");
    CityOrders(game);
    const json town = game.Ask("stats");
    EXPECT_NE(town["shadow_distance"], before["shadow_distance"]) << "the town has shadows of its own";

    constexpr int SettleFrames = 150;
    constexpr int HomeFrames = 400;
    constexpr int MessageFrames = 20;
    game.Step(SettleFrames);
    ASSERT_TRUE(game.Tap("CityScreen/Buttons/Home"));
    game.Step(HomeFrames);
    ASSERT_FALSE(game.Find("HomeScreen").empty());
    ASSERT_TRUE(game.Tap("/Settings"));
    game.Step(MessageFrames);
    ASSERT_TRUE(game.Tap("Face/HomeButton"));
    game.Step(HomeFrames);
    ASSERT_TRUE(game.Find("HomeScreen").empty());
    const json back = game.Ask("stats");
    EXPECT_EQ(back["shadow_distance"], town["shadow_distance"]) << "back from the home, the town looks as before";
    EXPECT_EQ(back["shadow_resolution"], town["shadow_resolution"]);

    ASSERT_TRUE(game.TakeAnOrder());
    const json room = game.Ask("stats");
    EXPECT_EQ(room["shadow_distance"], before["shadow_distance"]) << "the room has its shadows back";
    EXPECT_EQ(room["shadow_resolution"], before["shadow_resolution"]);
    EXPECT_EQ(game.Errors(), 0);
}

} // namespace
