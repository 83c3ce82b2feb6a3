#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"
#include "tools/drive/soak/SoakLength.h"

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view SaveKey = "GameSaveData";
constexpr int ShortestLifeMs = 200;
constexpr int LongestLifeMs = 6000;
constexpr int GemsIndex = 0;
constexpr int StarsIndex = 1;
constexpr const char* PlayLoop[] = {"play city", "play order", "play level", "step 30"};

/// The save text in the store now, parsed; null when there is none. Opening the store rolls back a write that a
/// kill cut short, as the game's own start does.
json StoredRecord(const fs::path& data) {
    const auto store = engine::KeyValueStore::Open(data / "prefs.db");
    return store->Has(SaveKey) ? json::parse(store->GetString(SaveKey)) : json();
}

int Currency(const json& record, int index) {
    const json currencies = record.value("_currencies", json::array());
    const auto at = static_cast<std::size_t>(index);
    return at < currencies.size() && currencies[at].is_number_integer() ? currencies[at].get<int>() : 0;
}

/// The rules that a paid-twice reward breaks, between two saves taken one kill apart: the level count never goes back,
/// and currencies grow only with it (a room pays, then its gift, as the next level is counted).
void ExpectNoRewardPaidTwice(const json& before, const json& after, std::uint32_t seed) {
    const int levelsBefore = before.value("LevelNumber", 0);
    const int levelsAfter = after.value("LevelNumber", 0);
    EXPECT_GE(levelsAfter, levelsBefore) << "seed " << seed;
    if (levelsAfter == levelsBefore) {
        EXPECT_LE(Currency(after, GemsIndex), Currency(before, GemsIndex)) << "seed " << seed;
        EXPECT_LE(Currency(after, StarsIndex), Currency(before, StarsIndex)) << "seed " << seed;
    }
    const json completed = after.value("_completedLevels", json::array());
    EXPECT_EQ(std::set<json>(completed.begin(), completed.end()).size(), completed.size()) << "seed " << seed;
}

/// Plays on through orders and rooms until a kill at a random moment ends the process. Every other life first plays
/// a room to its result, and the kill then falls while the result pays, the gifts open and the city returns.
void PlayUntilKilled(const fs::path& data, std::uint32_t seed) {
    std::mt19937 random(seed);
    const int lifeMs = std::uniform_int_distribution<int>(ShortestLifeMs, LongestLifeMs)(random);
    DriverProcess driver(data, {"--seed", std::to_string(seed)});
    const bool killWhilePaying = seed % 2 == 0;
    if (killWhilePaying) {
        for (const char* command : {"play city", "play order", "play level"}) {
            driver.Ask(command);
        }
    }
    const pid_t pid = driver.Pid();
    std::thread killer([pid, lifeMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs));
        ::kill(pid, SIGKILL);
    });
    for (std::size_t next = 0; !driver.Ask(PlayLoop[next % std::size(PlayLoop)]).is_null(); ++next) {
    }
    killer.join();
    driver.Finish();
}

/// A first room played to its end and paid, so that the kills that follow fall on a player with something to lose.
json PlayTheFirstRoom(const fs::path& data) {
    DriverProcess driver(data, {"--seed", "0"});
    EXPECT_TRUE(driver.Ask("play order").value("ok", false));
    EXPECT_TRUE(driver.Ask("play level").value("ok", false));
    EXPECT_TRUE(driver.Ask("play city").value("ok", false));
    EXPECT_EQ(driver.Quit(), 0);
    return StoredRecord(data);
}

// Killed at any moment, the game starts again from the last save that was written whole, and no room or gift pays
// twice over the whole series.
TEST(KillSoak, EveryStartLoadsTheLastWholeSaveAndNothingPaysTwice) {
    const fs::path data = nookwise::testing::FreshFolder("soak", "kill");
    std::signal(SIGPIPE, SIG_IGN); // a driver that died must fail the test, not end it
    const int kills = nookwise::testing::SoakCount(10, 200);
    json previous = PlayTheFirstRoom(data);
    ASSERT_GT(previous.value("LevelNumber", 0), 0) << "the first room was not counted";
    const int firstLevels = previous.value("LevelNumber", 0);
    for (int kill = 0; kill < kills; ++kill) {
        const std::uint32_t seed = nookwise::testing::SoakSeed() + static_cast<std::uint32_t>(kill);
        PlayUntilKilled(data, seed);
        const json stored = StoredRecord(data);
        if (stored.is_null()) {
            continue; // killed before the first save
        }
        DriverProcess again(data, {"--seed", std::to_string(seed)});
        again.Step(1); // the start scene loads the record in the first frame
        EXPECT_EQ(again.Record(), stored) << "seed " << seed;
        EXPECT_EQ(again.Errors(), 0) << "seed " << seed;
        EXPECT_EQ(again.Quit(), 0) << "seed " << seed;
        ExpectNoRewardPaidTwice(previous, StoredRecord(data), seed);
        previous = StoredRecord(data);
    }
    EXPECT_GT(previous.value("LevelNumber", 0), firstLevels) << "the kills left no room finished";
    fs::remove_all(data);
}

} // namespace
