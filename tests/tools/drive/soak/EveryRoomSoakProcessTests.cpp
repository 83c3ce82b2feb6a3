#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"
#include "tools/drive/soak/SoakLength.h"

// Every room, played from an empty data folder by the touch player, which picks its items and their places at random
// and moves an item again where it must: no order of putting things down may leave a room unwinnable. The usual
// tests play each room once, the rooms taking the two screen shapes in turn; the long soak plays each over twenty
// seeds in the tall shape and three in the square one.
namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* TallShape = "540x960";
constexpr const char* SquareShape = "768x1024";
constexpr int LongTallSeeds = 20;
constexpr int LongSquareSeeds = 3;
constexpr int LoadFrames = 1200;
constexpr int LoadChunk = 60;

/// The rooms the game lists, in its order; `RoomSoakList.NamesEveryRoomTheGameLists` keeps this in step with the
/// settings.
const std::vector<std::string>& Rooms() {
    static const std::vector<std::string> rooms{"lvl1", "lvl2", "lvl3", "lvl4",  "lvl5", "lvl6",
                                                "lvl7", "lvl8", "lvl9", "lvl10", "vip1", "vip2"};
    return rooms;
}

std::vector<std::string> ListedRooms() {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    if (source == nullptr) {
        return {};
    }
    std::ifstream file(fs::path(source) / "assets" / "resources" / "GameSettings.json");
    std::stringstream text;
    text << file.rdbuf();
    const json settings = json::parse(text.str(), nullptr, false, true);
    std::vector<std::string> ids;
    if (settings.is_object() && settings.contains("_levels")) {
        for (const json& level : settings["_levels"]) {
            ids.push_back(level.value("_id", ""));
        }
    }
    return ids;
}

TEST(RoomSoakList, NamesEveryRoomTheGameLists) {
    EXPECT_EQ(ListedRooms(), Rooms());
}

struct RoomRun {
    std::string shape;
    std::uint32_t seed;
};

/// Plays `room` once from an empty data folder; "" when it finished cleanly, else what went wrong.
std::string Play(const std::string& room, const RoomRun& run) {
    const std::string seed = std::to_string(run.seed);
    const fs::path data = nookwise::testing::FreshFolder("rooms", room + "-" + seed);
    std::string fault;
    {
        DriverProcess driver(data, {"--seed", seed, "--size", run.shape, "--level", room});
        bool loaded = false;
        for (int waited = 0; waited < LoadFrames && !loaded; waited += LoadChunk) {
            driver.Step(LoadChunk);
            loaded = !driver.Find("Level").empty();
        }
        if (!loaded) {
            fault = "the room never loaded";
        } else if (const json played = driver.Ask("play level"); !played.value("ok", false)) {
            fault = played.dump();
        } else if (driver.Errors() != 0) {
            fault = std::to_string(driver.Errors()) + " errors logged";
        }
        driver.Quit();
    }
    fs::remove_all(data);
    return fault.empty() ? fault : room + " at " + run.shape + ", seed " + seed + ": " + fault;
}

std::vector<RoomRun> Runs(std::size_t roomIndex) {
    const std::uint32_t first = nookwise::testing::SoakSeed();
    if (!nookwise::testing::LongSoak()) {
        return {{roomIndex % 2 == 0 ? TallShape : SquareShape, first}};
    }
    std::vector<RoomRun> runs;
    for (int seed = 0; seed < LongTallSeeds; ++seed) {
        runs.push_back({TallShape, first + static_cast<std::uint32_t>(seed)});
    }
    for (int seed = 0; seed < LongSquareSeeds; ++seed) {
        runs.push_back({SquareShape, first + static_cast<std::uint32_t>(seed)});
    }
    return runs;
}

class RoomSoak : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RoomSoak, TheTouchPlayerFinishesItWhateverOrderItPutsThingsDown) {
    const std::string& room = Rooms().at(GetParam());
    for (const RoomRun& run : Runs(GetParam())) {
        EXPECT_EQ(Play(room, run), "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomSoak, ::testing::Range<std::size_t>(0, Rooms().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return Rooms().at(info.param); });

} // namespace
