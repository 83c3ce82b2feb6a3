#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"
#include "tools/drive/soak/SoakLength.h"

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr double AllowedGrowth = 0.05;
constexpr double SmallestAllowance = 2.0; // a count this low may differ by a tween that is just starting
constexpr int FramesToSettle = 120;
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

void ExpectNoGrowth(const Census& first, const Census& last, const std::string& where) {
    for (const auto& [count, before] : first) {
        const double allowance = std::max(std::ceil(before * AllowedGrowth), SmallestAllowance);
        EXPECT_LE(last.at(count), before + allowance) << count << " at " << where;
    }
}

// Room after room, what the game keeps alive returns to the same level: the city after each room, and each room at
// its start once every room has been played.
// Disabled: the city's census is not yet like for like. Each shown pin and the home button's badge keep an endless
// pulse, and the city shows two pins after the first room, three and a VIP pin from the fourth level on, the badge
// once gifts wait in the home (seed 7 held 3, 3, 5, 4, 4 tweens at levels 2 to 6, routines and objects level). The
// city's figures want comparing between visits that show the same pins. Its objects rise by one gallery page, ten
// objects, per finished room, which stops once every room has been played.
TEST(LevelSeriesSoak, DISABLED_ObjectsTweensRoutinesAndMemoryDoNotGrowFromRoomToRoom) {
    const fs::path data = nookwise::testing::FreshFolder("soak", "series");
    const int levels = nookwise::testing::SoakCount(3, 50);
    const int warmUp = nookwise::testing::SoakCount(1, 12); // every room once, so that their assets are loaded
    DriverProcess driver(data, {"--seed", std::to_string(nookwise::testing::SoakSeed())});
    std::optional<Census> firstCity;
    std::map<std::string, Census> firstRoom;
    for (int level = 0; level < levels; ++level) {
        const json order = driver.Ask("play order");
        ASSERT_TRUE(order.value("ok", false)) << "room " << level << ": " << order.dump();
        const std::string room = driver.Record().value("LevelName", "");
        const Census atStart = Take(driver);
        if (level >= warmUp) {
            if (const auto seen = firstRoom.find(room); seen != firstRoom.end()) {
                ExpectNoGrowth(seen->second, atStart, "the start of " + room);
            } else {
                firstRoom[room] = atStart;
            }
        }
        const json played = driver.Ask("play level");
        ASSERT_TRUE(played.value("ok", false)) << room << ": " << played.dump();
        const json city = driver.Ask("play city");
        ASSERT_TRUE(city.value("ok", false)) << "after " << room << ": " << city.dump();
        const Census inCity = Take(driver);
        if (level >= warmUp - 1) {
            if (firstCity) {
                ExpectNoGrowth(*firstCity, inCity, "the city after room " + std::to_string(level));
            } else {
                firstCity = inCity;
            }
        }
    }
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_EQ(driver.Quit(), 0);
    fs::remove_all(data);
}

} // namespace
