#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"
#include "tools/drive/soak/JsonDamage.h"
#include "tools/drive/soak/SoakLength.h"
#include "tools/drive/soak/Watchdog.h"

namespace {

using nookwise::testing::DriverProcess;
using nookwise::testing::JsonDamage;
using nookwise::testing::Watchdog;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view SaveKey = "GameSaveData";
constexpr int FramesOfPlay = 240;
constexpr std::chrono::seconds AnswerLimit{120}; // far above a healthy case, even under the sanitizers
constexpr int PlayEveryNth = 10;                 // the cases that must also finish a room

/// A data folder inside a sandbox that is also the game's home and working folder, so that a file written outside
/// the data folder shows up beside it.
class Sandbox {
public:
    explicit Sandbox(const std::string& name)
        : _root(nookwise::testing::FreshFolder("soak-damage", name)), _data(_root / "data") {
        fs::create_directories(_data);
        fs::create_directories(_root / "home");
        ::setenv("HOME", (_root / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (_root / "home").c_str(), 1);
        // The graphics and font libraries keep their caches in the user's cache folder, which is theirs, not the
        // game's.
        ::setenv("XDG_CACHE_HOME", fs::temp_directory_path().c_str(), 1);
    }

    ~Sandbox() { fs::remove_all(_root); }

    const fs::path& Data() const { return _data; }

    /// Empties the data folder for the next case.
    void Clear() {
        fs::remove_all(_data);
        fs::create_directories(_data);
    }

    /// The files written anywhere but the data folder: in the sandbox, or by name in the temporary folder.
    std::vector<fs::path> StrayFiles() const {
        std::vector<fs::path> stray;
        for (const auto& entry : fs::recursive_directory_iterator(_root)) {
            const fs::path& path = entry.path();
            const auto [end, inside] = std::mismatch(_data.begin(), _data.end(), path.begin(), path.end());
            if (entry.is_regular_file() && end != _data.end()) {
                stray.push_back(path);
            }
        }
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
            if (entry.path().filename().string().find(nookwise::testing::EscapeToken()) != std::string::npos) {
                stray.push_back(entry.path());
            }
        }
        return stray;
    }

    /// A driver on the data folder, started in the sandbox.
    std::unique_ptr<DriverProcess> Start(std::uint32_t seed) const {
        const std::string folder = _root.string();
        return std::make_unique<DriverProcess>(_data,
                                               std::initializer_list<std::string>{"--seed", std::to_string(seed)},
                                               [folder] { (void)::chdir(folder.c_str()); });
    }

private:
    fs::path _root;
    fs::path _data;
};

/// A player's save after a room and a return to the city, and the settings as the remote overlay sees them.
struct WellFormed {
    json record;
    json settings;
};

WellFormed PlayOneRoom(Sandbox& sandbox) {
    const auto driver = sandbox.Start(1);
    driver->Ask("play order");
    driver->Ask("play level");
    driver->Ask("play city");
    WellFormed result{driver->Record(), driver->Ask("settings").value("value", json())};
    driver->Quit();
    sandbox.Clear();
    return result;
}

/// Runs one case on the prepared data folder: the driver must keep answering through a stretch of play and, when
/// `mustPlay`, take an order and finish its room. Failures name `what`.
void ExpectTheGameSurvives(const Sandbox& sandbox, std::uint32_t seed, bool mustPlay, const std::string& what) {
    const auto driver = sandbox.Start(seed);
    Watchdog watchdog(driver->Pid(), AnswerLimit);
    EXPECT_TRUE(driver->Ask("step " + std::to_string(FramesOfPlay)).value("ok", false)) << what;
    EXPECT_FALSE(driver->Ask("stats").is_null()) << what;
    if (mustPlay) {
        EXPECT_TRUE(driver->Ask("play city").value("ok", false)) << what;
        EXPECT_TRUE(driver->Ask("play order").value("ok", false)) << what;
        EXPECT_TRUE(driver->Ask("play level").value("ok", false)) << what;
    }
    EXPECT_EQ(driver->Quit(), 0) << what;
    watchdog.Stop();
    EXPECT_FALSE(watchdog.Fired()) << what << " hung";
    const std::vector<fs::path> stray = sandbox.StrayFiles();
    EXPECT_TRUE(stray.empty()) << what << " wrote " << (stray.empty() ? "" : stray.front().string());
}

// A save spoiled in any way neither crashes nor hangs the game, writes nothing outside the data folder, and still
// gives a game that plays.
TEST(DamagedDataSoak, ADamagedSaveStillGivesAPlayableGame) {
    Sandbox sandbox("save");
    std::signal(SIGPIPE, SIG_IGN); // a driver that died must fail the test, not end it
    const JsonDamage damage(PlayOneRoom(sandbox).record);
    const int cases = nookwise::testing::SoakCount(25, 1000);
    for (int index = 0; index < cases; ++index) {
        const std::uint32_t seed = nookwise::testing::SoakSeed() + static_cast<std::uint32_t>(index);
        const std::string text = damage.Make(seed);
        engine::KeyValueStore::Open(sandbox.Data() / "prefs.db")->SetString(SaveKey, text);
        ExpectTheGameSurvives(sandbox, seed, index % PlayEveryNth == 0, "the save of seed " + std::to_string(seed));
        sandbox.Clear();
    }
}

// A remote configuration spoiled in any way neither crashes nor hangs the game nor writes outside the data folder;
// once it is removed, the same data folder plays again.
TEST(DamagedDataSoak, RemovingADamagedConfigurationRestoresPlay) {
    Sandbox sandbox("config");
    std::signal(SIGPIPE, SIG_IGN); // a driver that died must fail the test, not end it
    const JsonDamage damage(PlayOneRoom(sandbox).settings);
    const int cases = nookwise::testing::SoakCount(25, 1000);
    const fs::path config = sandbox.Data() / "pelora" / "remote-config.json";
    for (int index = 0; index < cases; ++index) {
        const std::uint32_t seed = nookwise::testing::SoakSeed() + static_cast<std::uint32_t>(index);
        const std::string what = "the configuration of seed " + std::to_string(seed);
        fs::create_directories(config.parent_path());
        std::ofstream(config, std::ios::binary) << damage.Make(seed);
        ExpectTheGameSurvives(sandbox, seed, false, what);
        if (index % PlayEveryNth == 0) {
            fs::remove(config);
            ExpectTheGameSurvives(sandbox, seed, true, what + ", removed");
        }
        sandbox.Clear();
    }
}

} // namespace
