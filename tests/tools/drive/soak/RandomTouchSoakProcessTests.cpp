#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"
#include "tools/drive/soak/SoakLength.h"

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr int MaxFingers = 3;
constexpr int MaxMovesPerTouch = 12;
constexpr int MaxPauseFrames = 90;
constexpr int FramesToSettle = 300;
constexpr int FramesToOpenTheHome = 400;
constexpr int HomeOwnerGems = 500;
constexpr int HomeOwnerStars = 12;

/// Where a soak run starts: a fresh player in the city, a save inside one room (after as many of its stages as
/// `stagesDone`), or the home opened from the city.
struct Start {
    const char* name;
    const char* level; // the saved room; null for a fresh player
    int stagesDone;
    bool home;
};

/// Random touches, keys and pauses against one driver, reproducible from its seed.
class Prodder {
public:
    Prodder(DriverProcess& driver, std::uint32_t seed) : _driver(driver), _random(seed) {}

    /// Plays about `frames` frames of random input; false as soon as the driver stops answering.
    bool Play(int frames) {
        for (int played = 0; played < frames;) {
            const int kind = Pick(0, 9);
            if (kind <= 6) {
                played += Touch();
            } else if (kind == 7) {
                played += Back();
            } else if (kind == 8) {
                played += PauseAndResume();
            } else {
                played += Pick(1, MaxPauseFrames);
                Step(Pick(1, MaxPauseFrames));
            }
            if (!_alive) {
                return false;
            }
        }
        return true;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    std::string Point() {
        return std::to_string(Pick(0, ScreenWidth - 1)) + " " + std::to_string(Pick(0, ScreenHeight - 1));
    }

    void Send(const std::string& command) { _alive = _alive && !_driver.Ask(command).is_null(); }

    void Step(int frames) { Send("step " + std::to_string(frames)); }

    /// One to three fingers down, a few moves of each, then all up in a random order; the frames it took.
    int Touch() {
        const int fingers = Pick(1, MaxFingers);
        int frames = 0;
        for (int finger = 0; finger < fingers; ++finger) {
            Send("down " + std::to_string(finger) + " " + Point());
        }
        for (int move = Pick(0, MaxMovesPerTouch); move > 0; --move) {
            Send("move " + std::to_string(Pick(0, fingers - 1)) + " " + Point());
            Step(1);
            ++frames;
        }
        for (int finger = fingers - 1; finger >= 0; --finger) {
            Send("up " + std::to_string(finger));
            const int held = Pick(0, 3);
            Step(held);
            frames += held;
        }
        Step(1);
        return frames + 1;
    }

    int Back() {
        Send("key escape down");
        Step(1);
        Send("key escape up");
        Step(2);
        return 3;
    }

    int PauseAndResume() {
        Send("pause");
        Step(Pick(0, 5));
        Send("resume");
        Step(1);
        return 6;
    }

    DriverProcess& _driver;
    std::mt19937 _random;
    bool _alive = true;
};

void StoreRecordInRoom(const fs::path& data, const std::string& level) {
    const json record = {{"LevelNumber", 5}, {"LevelName", level}};
    engine::KeyValueStore::Open(data / "prefs.db")->SetString("GameSaveData", record.dump());
}

/// A player past the first three rooms (the home opens from the fourth on) and every tutorial, with some stars and gems
/// to spend in the home.
void StoreRecordOfAHomeOwner(const fs::path& data) {
    const json tutorials = {{"TapToPin", false}, {"TapToStart", false}, {"TapToHome", false}, {"EarnStars", false}};
    const json record = {{"_isFirstLaunch", false},
                         {"LevelNumber", 4},
                         {"_completedLevels", {"lvl1", "lvl2", "lvl3"}},
                         {"_currencies", {HomeOwnerGems, HomeOwnerStars, 0}},
                         {"_tutorials", tutorials}};
    engine::KeyValueStore::Open(data / "prefs.db")->SetString("GameSaveData", record.dump());
}

/// Plays the saved room's first `stages` stages by touch in a run of their own and quits, so that the soak's run
/// starts from the save in the next stage; whether every stage was played and saved.
bool SaveAfterStages(const fs::path& data, int stages, std::uint32_t seed) {
    if (stages == 0) {
        return true;
    }
    DriverProcess driver(data, {"--seed", std::to_string(seed)});
    driver.Step(FramesToSettle);
    for (int stage = 0; stage < stages; ++stage) {
        const json played = driver.Ask("play stage");
        EXPECT_TRUE(played.value("ok", false)) << "stage " << stage << ": " << played.dump();
        if (!played.value("ok", false)) {
            return false;
        }
    }
    driver.Step(FramesToSettle); // the stage's last save
    const int stored = driver.Record().value("_currentLevel", json::object()).value("ActiveStageIndex", -1);
    EXPECT_EQ(stored, stages);
    return driver.Quit() == 0 && stored == stages;
}

/// The touch player plays a room to its result: the touched room itself when the run started in one, else the room
/// of the next order taken in the city; then it gets back to the city.
void ExpectALevelFinishes(DriverProcess& driver, const Start& start, std::uint32_t seed) {
    if (start.level == nullptr) {
        const json city = driver.Ask("play city");
        EXPECT_TRUE(city.value("ok", false)) << "seed " << seed << ": " << city.dump();
        const json order = driver.Ask("play order");
        EXPECT_TRUE(order.value("ok", false)) << "seed " << seed << ": " << order.dump();
    }
    const json level = driver.Ask("play level");
    EXPECT_TRUE(level.value("ok", false)) << "seed " << seed << ": " << level.dump();
    const json city = driver.Ask("play city");
    EXPECT_TRUE(city.value("ok", false)) << "seed " << seed << ": " << city.dump();
}

class RandomTouchSoak : public testing::TestWithParam<Start> {};

// Whatever the fingers do, the game neither reports nor throws, and afterwards the touch player still gets from
// wherever it stands to the end of a level and back to the city (through a rate prompt, the result and the gifts).
TEST_P(RandomTouchSoak, RandomTouchesLeaveAPlayableGame) {
    const Start start = GetParam();
    std::signal(SIGPIPE, SIG_IGN); // a driver that died must fail the test, not end it
    const int runs = 2;
    const int frames = nookwise::testing::SoakCount(1500, 100000);
    for (int run = 0; run < runs; ++run) {
        const std::uint32_t seed = nookwise::testing::SoakSeed() + static_cast<std::uint32_t>(run);
        const fs::path data =
            nookwise::testing::FreshFolder("soak-touch", std::string(start.name) + std::to_string(run));
        if (start.level != nullptr) {
            StoreRecordInRoom(data, start.level);
            ASSERT_TRUE(SaveAfterStages(data, start.stagesDone, seed)) << "seed " << seed;
        } else if (start.home) {
            StoreRecordOfAHomeOwner(data);
        }
        const bool dev = run % 2 == 1; // the console is there in half of the runs
        std::optional<DriverProcess> driver;
        if (dev) {
            driver.emplace(data, std::initializer_list<std::string>{"--dev", "--seed", std::to_string(seed)});
        } else {
            driver.emplace(data, std::initializer_list<std::string>{"--seed", std::to_string(seed)});
        }
        driver->Step(FramesToSettle);
        if (start.home) {
            ASSERT_TRUE(driver->Tap("CityScreen/Buttons/Home")) << driver->Ask("buttons").dump();
            driver->Step(FramesToOpenTheHome);
        }
        Prodder prodder(*driver, seed);
        ASSERT_TRUE(prodder.Play(frames)) << "the driver ended on seed " << seed;
        EXPECT_EQ(driver->Errors(), 0) << "seed " << seed;
        for (int finger = 0; finger < MaxFingers; ++finger) {
            driver->Ask("up " + std::to_string(finger));
        }
        driver->Step(FramesToSettle);
        ExpectALevelFinishes(*driver, start, seed);
        EXPECT_EQ(driver->Errors(), 0) << "seed " << seed;
        EXPECT_EQ(driver->Quit(), 0) << "seed " << seed;
        fs::remove_all(data);
    }
}

// The city, the two first rooms (only boxes to empty), each stage of the third (packing, the finishes, the furniture,
// the boxes) and the home.
INSTANTIATE_TEST_SUITE_P(Starts, RandomTouchSoak,
                         testing::Values(Start{"City", nullptr, 0, false}, Start{"FirstRoom", "lvl1", 0, false},
                                         Start{"SecondRoom", "lvl2", 0, false}, Start{"Packing", "lvl3", 0, false},
                                         Start{"Finishes", "lvl3", 1, false}, Start{"Furniture", "lvl3", 2, false},
                                         Start{"Emptying", "lvl3", 3, false}, Start{"Home", nullptr, 0, true}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

} // namespace
