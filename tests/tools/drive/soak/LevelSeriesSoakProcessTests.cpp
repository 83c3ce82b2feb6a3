#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"
#include "tools/drive/soak/SoakLength.h"

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr double AllowedGrowth = 0.05;
constexpr double SmallestAllowance = 1.0; // a count this low may differ by a tween that is just starting
constexpr int FramesToSettle = 120;
constexpr int FramesToOpenTheSettings = 60;
constexpr int FramesToWait = 3600; // for the HUD or the room's scene, which loads on a worker: a minute at most
constexpr const char* Counts[] = {"objects", "tweens", "routines", "rss_kb"};

/// What stays alive at one moment of play.
using Census = std::map<std::string, double>;

Census Take(DriverProcess& driver) {
    driver.Ask("step " + std::to_string(FramesToSettle));
    const json stats = driver.Ask("stats");
    Census census;
    for (const char* count : Counts) {
        census[count] = stats.value(count, 0.0);
    }
    return census;
}

std::string Describe(const Census& census) {
    std::string text;
    for (const char* count : Counts) {
        text += std::string(text.empty() ? "" : ", ") + count + " " + std::to_string(std::lround(census.at(count)));
    }
    return text;
}

void ExpectNoGrowth(const Census& first, const Census& last, const std::string& where) {
    for (const auto& [count, before] : first) {
        const double allowance = std::max(std::ceil(before * AllowedGrowth), SmallestAllowance);
        EXPECT_LE(last.at(count), before + allowance) << count << " at " << where;
    }
}

/// Restarts the running room from the settings that its HUD opens, then waits for its first stage to run; whether it
/// did.
bool RestartTheRoom(DriverProcess& driver) {
    // Between two stages the HUD hides its buttons for a moment.
    bool paused = false;
    for (int waited = 0; !paused && waited < FramesToWait; waited += FramesToOpenTheSettings) {
        paused = driver.Tap("/Pause") || driver.Tap("/Settings");
        driver.Step(FramesToOpenTheSettings);
    }
    if (!paused || !driver.Tap("Face/RestartButton")) {
        std::cout << "no restart among " << driver.Ask("buttons").dump() << std::endl;
        return false;
    }
    // The restart takes the stage down before the room loads again.
    for (int waited = 0; waited < FramesToWait; ++waited) {
        driver.Step(1);
        const json stages = driver.Find("StowlyStage");
        const bool runs =
            std::any_of(stages.begin(), stages.end(), [](const json& stage) { return stage.value("active", false); });
        if (!runs) {
            break;
        }
    }
    // Then the touch player waits for the room's first stage, as it does when it takes an order.
    const json started = driver.Ask("play order");
    if (!started.value("ok", false)) {
        std::cout << "the room did not start again: " << started.dump() << ", stages "
                  << driver.Ask("find StowlyStage").dump() << std::endl;
        return false;
    }
    return true;
}

/// The ids of every room the game lists, main and VIP.
std::vector<std::string> RoomIds(DriverProcess& driver) {
    std::vector<std::string> ids;
    for (const json& level : driver.Ask("settings").value("value", json()).value("_levels", json::array())) {
        ids.push_back(level.value("_id", ""));
    }
    return ids;
}

bool EveryRoomFinished(DriverProcess& driver, const std::vector<std::string>& rooms) {
    const json finished = driver.Record().value("_completedLevels", json::array());
    return std::all_of(rooms.begin(), rooms.end(), [&](const std::string& room) {
        return std::find(finished.begin(), finished.end(), room) != finished.end();
    });
}

/// A player past the town's tutorials who has finished every room of `rooms`.
void SeedEveryRoomFinished(const fs::path& data, const std::vector<std::string>& rooms) {
    const json tutorials = {{"TapToPin", false}, {"TapToStart", false}, {"TapToHome", false}, {"EarnStars", false}};
    const json save = {{"_isFirstLaunch", false},
                       {"LevelNumber", static_cast<int>(rooms.size()) + 1},
                       {"_completedLevels", rooms},
                       {"_tutorials", tutorials}};
    engine::KeyValueStore::Open(data / "prefs.db")->SetString("GameSaveData", save.dump());
}

// Room after room, what the game keeps alive returns to the same level: once every room has been played, each start
// of a room, from its order (or from a restart after its first stage), holds no more objects, tweens, routines and
// memory than its first start did. The city's figures are not compared: it shows a gallery page per finished room
// and a pulsing pin per order it offers. The usual tests play two rooms from a save with every room finished, the
// long soak fifty from a new player.
TEST(LevelSeriesSoak, ObjectsTweensRoutinesAndMemoryDoNotGrowFromOneStartOfARoomToTheNext) {
    const fs::path data = nookwise::testing::FreshFolder("soak", "series");
    std::vector<std::string> rooms;
    {
        DriverProcess probe(data);
        probe.Ask("step 1");
        rooms = RoomIds(probe);
        ASSERT_EQ(probe.Quit(), 0);
    }
    ASSERT_FALSE(rooms.empty());
    fs::remove_all(data);
    fs::create_directories(data);
    const bool fromNewPlayer = nookwise::testing::LongSoak();
    if (!fromNewPlayer) {
        SeedEveryRoomFinished(data, rooms);
    }
    const int levels = nookwise::testing::SoakCount(2, 50);
    DriverProcess driver(data, {"--seed", std::to_string(nookwise::testing::SoakSeed())});
    std::map<std::string, Census> firstStart;
    std::map<std::string, int> starts;
    bool everyRoomPlayed = !fromNewPlayer;
    for (int level = 0; level < levels; ++level) {
        const json order = driver.Ask("play order");
        ASSERT_TRUE(order.value("ok", false)) << "room " << level << ": " << order.dump();
        const std::string room = driver.Record().value("LevelName", "");
        // In the short form each room starts twice: from its order, and once more from the restart after its first
        // stage (at once in a room of one stage). A restart makes the room a replay, which counts no level, so that VIP
        // orders would never come due: the long form plays its rooms straight through.
        for (int start = 0; start < (fromNewPlayer ? 1 : 2); ++start) {
            if (start == 1) {
                if (driver.Find("StowlyStage").size() > 1) {
                    const json stage = driver.Ask("play stage");
                    ASSERT_TRUE(stage.value("ok", false)) << room << ": " << stage.dump();
                }
                ASSERT_TRUE(RestartTheRoom(driver)) << room << " restarts from its HUD's settings";
            }
            const Census atStart = Take(driver);
            std::cout << "level " << level + 1 << ", " << room << (start == 0 ? " from its order" : " restarted")
                      << (everyRoomPlayed ? "" : " (warming up)") << ": " << Describe(atStart) << std::endl;
            if (!everyRoomPlayed) {
                continue;
            }
            ++starts[room];
            if (const auto seen = firstStart.find(room); seen != firstStart.end()) {
                ExpectNoGrowth(seen->second, atStart, "start " + std::to_string(starts[room]) + " of " + room);
            } else {
                firstStart[room] = atStart;
            }
        }
        const json played = driver.Ask("play level");
        ASSERT_TRUE(played.value("ok", false)) << room << ": " << played.dump();
        const json city = driver.Ask("play city");
        ASSERT_TRUE(city.value("ok", false)) << "after " << room << ": " << city.dump();
        everyRoomPlayed = everyRoomPlayed || EveryRoomFinished(driver, rooms);
    }
    const bool someRoomCameBack =
        std::any_of(starts.begin(), starts.end(), [](const auto& entry) { return entry.second > 1; });
    EXPECT_TRUE(someRoomCameBack) << "no room started twice once every room had been played";
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_EQ(driver.Quit(), 0);
    fs::remove_all(data);
}

} // namespace
