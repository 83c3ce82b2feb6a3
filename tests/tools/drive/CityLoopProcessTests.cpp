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
/// Rooms of each leg of the loop but the last, which plays every room that is left.
constexpr std::size_t LegRooms = 4;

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

/// The folder that the legs of the loop hand on to each other: in the build's test folder, where the tests run, so
/// that the next leg's process finds it and another build's run of the loop does not.
fs::path LoopFolder() {
    return fs::current_path() / "city-loop-data";
}

/// Plays rooms by touches from the city, each once, on the data folder as the previous leg left it (a fresh one for
/// the first), until the leg's rooms are finished, and checks what each room pays and counts.
void PlayLeg(std::size_t leg, bool last) {
    const fs::path data = LoopFolder();
    if (leg == 0) {
        fs::remove_all(data);
        fs::create_directories(data);
    }
    DriverProcess game(data, {"--seed", std::to_string(7 + leg)});
    const Catalogue catalogue(game);
    ASSERT_FALSE(catalogue.rooms.empty());
    // The record stands as the last leg left it once the game has started and shows the city.
    ASSERT_TRUE(game.Ask("play city").value("ok", false));
    const json start = game.Record();
    std::set<std::string> played;
    for (const json& id : start.value("_completedLevels", json::array())) {
        played.insert(id.get<std::string>());
    }
    ASSERT_EQ(played.size(), leg * LegRooms) << "the previous leg left the folder as it should";
    const std::string firstRoom = catalogue.settings["_levels"][0]["_id"].get<std::string>();
    int levelNumber = start.value("LevelNumber", 1);
    const std::size_t rooms = last ? catalogue.rooms.size() : std::min(catalogue.rooms.size(), (leg + 1) * LegRooms);
    for (std::size_t visit = 0; played.size() < rooms; ++visit) {
        ASSERT_LT(visit, rooms - leg * LegRooms + SpareVisits) << "rooms never ordered: " << played.size();
        const json city = game.Ask("play city");
        ASSERT_TRUE(city.value("ok", false)) << city.dump();
        const json before = game.Record();
        ASSERT_EQ(before["LevelNumber"], levelNumber);
        const json order = game.Ask("play order");
        ASSERT_TRUE(order.value("ok", false)) << "visit " << visit << ": " << order.dump();
        const std::string room = game.Record()["LevelName"].get<std::string>();
        ASSERT_TRUE(catalogue.rooms.contains(room)) << room;
        if (levelNumber > 1) {
            EXPECT_NE(room, firstRoom) << "the first room is never ordered again";
        }
        const json level = game.Ask("play level");
        ASSERT_TRUE(level.value("ok", false)) << room << ": " << level.dump();
        ASSERT_TRUE(game.Ask("play city").value("ok", false)) << "back in the city after " << room;
        const json after = game.Record();
        const auto [gems, stars] = catalogue.Reward(room, levelNumber);
        EXPECT_EQ(Currency(after, GemsIndex) - Currency(before, GemsIndex), gems) << room;
        EXPECT_EQ(Currency(after, StarsIndex) - Currency(before, StarsIndex), stars) << room;
        const auto completed = after["_completedLevels"].get<std::vector<std::string>>();
        EXPECT_NE(std::find(completed.begin(), completed.end(), room), completed.end()) << room;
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
    // Every room of this leg and of the legs before it started and finished once.
    const std::vector<json> events = Events(data);
    EXPECT_EQ(CountOf(events, "level_start"), static_cast<std::size_t>(levelNumber - 1));
    EXPECT_EQ(CountOf(events, "level_complete"), static_cast<std::size_t>(levelNumber - 1));
    if (last) {
        fs::remove_all(data);
    }
}

// The loop is played in legs, each a run of the game of its own that starts where the last one quit, so that no run
// is longer than a test may take under the sanitizers; the build runs them in order.
TEST(CityLoop, ANewPlayerPlaysTheFirstRoomsByTouchesAndIsPaidWhatTheyPromise) {
    PlayLeg(0, false);
}

TEST(CityLoop, AfterARestartTheMiddleRoomsArePlayedAndPaid) {
    PlayLeg(1, false);
}

TEST(CityLoop, AfterAnotherRestartTheLastRoomsArePlayedAndPaidUntilEveryRoomIsDone) {
    PlayLeg(2, true);
}

} // namespace
