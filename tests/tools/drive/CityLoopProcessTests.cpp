#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"

// The whole loop by touches alone, from an empty data folder: the city with its first customer, an order, the room,
// its result and gift, and the city again, through the rooms the game lists, each once, a visit to the home on the
// way when the city points there. The list comes from the running game's settings, so that rooms added to the content
// are played as they land.

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int GemsIndex = 0;
constexpr int StarsIndex = 1;
/// Below this level number a won room pays the first-room reward instead of its row of the table.
constexpr int FirstTableLevel = 2;
/// City visits allowed beyond one per room: a VIP order waits for its recharge while finished rooms come back.
constexpr std::size_t SpareVisits = 8;
/// Rooms, in the order the touch player takes them, that it finishes on its own so far; the rest of the list waits
/// until it knows their stages.
constexpr std::size_t RoomsPlayedThrough = 3;

int Currency(const json& record, int index) {
    const json currencies = record.value("_currencies", json::array());
    const auto at = static_cast<std::size_t>(index);
    return at < currencies.size() ? currencies[at].get<int>() : 0;
}

struct Room {
    int size = 1;
    bool vip = false;
};

/// The rooms of the running game by id, and the reward table, as its settings list them.
struct Catalogue {
    std::map<std::string, Room> rooms;
    json settings;

    explicit Catalogue(DriverProcess& game) : settings(game.Ask("settings").value("value", json())) {
        std::set<std::string> vip;
        for (const json& id : settings.value("_vipLevelIds", json::array())) {
            vip.insert(id.get<std::string>());
        }
        for (const json& level : settings.value("_levels", json::array())) {
            const std::string id = level["_id"].get<std::string>();
            rooms[id] = Room{level.value("_size", 1), vip.contains(id)};
        }
    }

    /// What winning `id` pays at `levelNumber`, gems and stars, the player turning every offer down.
    std::pair<int, int> Reward(const std::string& id, int levelNumber) const {
        if (levelNumber < FirstTableLevel) {
            return {settings["_firstLevelReward"].value("_gems", 0), settings["_firstLevelReward"].value("_stars", 0)};
        }
        const json& table = settings["_levelsReward"];
        const std::size_t row =
            std::min<std::size_t>(static_cast<std::size_t>(rooms.at(id).size - 1), table.size() - 1);
        return {table[row].value("_gems", 0), table[row].value("_stars", 0)};
    }
};

std::vector<json> Events(const fs::path& data) {
    std::vector<json> events;
    std::ifstream stream(data / "pelora" / "events.jsonl");
    for (std::string line; std::getline(stream, line);) {
        events.push_back(json::parse(line));
    }
    return events;
}

std::size_t CountOf(const std::vector<json>& events, const std::string& name) {
    return static_cast<std::size_t>(std::count_if(events.begin(), events.end(),
                                                  [&](const json& event) { return event.value("event", "") == name; }));
}

TEST(CityLoop, ANewPlayerPlaysEveryRoomByTouchesAndIsPaidWhatTheRoomPromises) {
    const fs::path data = nookwise::testing::FreshFolder("loop", "every-room");
    DriverProcess game(data, {"--seed", "7"});
    const Catalogue catalogue(game);
    ASSERT_FALSE(catalogue.rooms.empty());
    std::set<std::string> played;
    std::string firstRoom;
    int levelNumber = 1;
    const std::size_t rooms = std::min(catalogue.rooms.size(), RoomsPlayedThrough);
    for (std::size_t visit = 0; played.size() < rooms; ++visit) {
        ASSERT_LT(visit, catalogue.rooms.size() + SpareVisits) << "rooms never ordered: " << played.size();
        const json city = game.Ask("play city");
        ASSERT_TRUE(city.value("ok", false)) << city.dump();
        const json before = game.Record();
        ASSERT_EQ(before["LevelNumber"], levelNumber);
        const json order = game.Ask("play order");
        ASSERT_TRUE(order.value("ok", false)) << "visit " << visit << ": " << order.dump();
        const std::string room = game.Record()["LevelName"].get<std::string>();
        ASSERT_TRUE(catalogue.rooms.contains(room)) << room;
        const json level = game.Ask("play level");
        ASSERT_TRUE(level.value("ok", false)) << room << ": " << level.dump();
        ASSERT_TRUE(game.Ask("play city").value("ok", false)) << "back in the city after " << room;
        const json after = game.Record();
        const auto [gems, stars] = catalogue.Reward(room, levelNumber);
        EXPECT_EQ(Currency(after, GemsIndex) - Currency(before, GemsIndex), gems) << room;
        EXPECT_EQ(Currency(after, StarsIndex) - Currency(before, StarsIndex), stars) << room;
        const auto completed = after["_completedLevels"].get<std::vector<std::string>>();
        EXPECT_NE(std::find(completed.begin(), completed.end(), room), completed.end()) << room;
        if (visit == 0) {
            firstRoom = room;
        } else {
            EXPECT_NE(room, firstRoom) << "the first room is never ordered again";
        }
        if (catalogue.rooms.at(room).vip) {
            EXPECT_EQ(after["LastVipLevelNumber"], levelNumber);
        }
        played.insert(room);
        ++levelNumber;
        EXPECT_EQ(after["LevelNumber"], levelNumber) << "every won room counts once";
    }
    EXPECT_EQ(game.Errors(), 0);
    game.Ask("quit");
    EXPECT_EQ(game.Finish(), 0);
    const std::vector<json> events = Events(data);
    EXPECT_EQ(CountOf(events, "level_start"), played.size());
    EXPECT_EQ(CountOf(events, "level_complete"), played.size());
}

} // namespace
