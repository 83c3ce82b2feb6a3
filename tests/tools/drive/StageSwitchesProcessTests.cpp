#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"

// The rooms with every stage, played by touch to their result screen under each stage switch and with each stage
// left out, and again when the game is quit and started after every stage.
namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int LoadFrames = 1200;
constexpr int LoadChunk = 60;
/// More stages than any room has: the restarting player never needs as many.
constexpr int MostStages = 8;
/// Play between two quits in the middle of stages, a few snaps, taps and choices each; every life plays a little
/// longer than the one before, so that on a busy machine a step longer than one life still gets saved in the end.
constexpr std::chrono::milliseconds PlayBeforeQuit{1500};
constexpr std::chrono::milliseconds PlayGrowthPerRestart{500};
/// More restarts than the rooms need at that pace under the sanitizers.
constexpr int MostRestarts = 25;

struct SwitchCase {
    const char* name;
    const char* level;
    /// The remote configuration's overlay; "" for none. "%" stands for the level id.
    std::string overlay;
};

void WriteOverlay(const fs::path& data, const SwitchCase& run) {
    if (run.overlay.empty()) {
        return;
    }
    std::string text = run.overlay;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        text.replace(at, 1, run.level);
    }
    fs::create_directories(data / "pelora");
    std::ofstream(data / "pelora" / "remote-config.json") << text;
}

/// Steps until the saved level has loaded (its scene loads on a worker); whether it did.
bool WaitForTheLevel(DriverProcess& driver) {
    for (int waited = 0; waited < LoadFrames; waited += LoadChunk) {
        driver.Step(LoadChunk);
        if (!driver.Find("Level").empty()) {
            driver.Step(LoadChunk);
            return true;
        }
    }
    return false;
}

std::vector<std::string> CompletedLevels(DriverProcess& driver) {
    return driver.Record().value("_completedLevels", std::vector<std::string>{});
}

class StageSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(StageSwitches, TheTouchPlayerFinishesTheRoomWithNoErrorLogged) {
    const SwitchCase& run = GetParam();
    const fs::path data = nookwise::testing::FreshFolder("switches", run.name);
    WriteOverlay(data, run);
    {
        DriverProcess driver(data, {"--seed", "3", "--level", run.level});
        ASSERT_TRUE(WaitForTheLevel(driver));
        const json played = driver.Ask("play level");
        EXPECT_TRUE(played.value("ok", false)) << played.dump();
        EXPECT_EQ(CompletedLevels(driver), std::vector<std::string>{run.level});
        EXPECT_EQ(driver.Errors(), 0);
        driver.Quit();
    }
    fs::remove_all(data);
}

const std::vector<SwitchCase> Switches(const char* level) {
    return {
        {"asis", level, ""},
        {"nopacking", level, R"({"_disablePackingStage": true})"},
        {"nocrates", level, R"({"_disableFurnitureBoxes": true})"},
        {"nocratedrag", level, R"({"_disableFurnitureBoxesDrag": true})"},
        {"onlystowly", level, R"({"_onlyStowlyMode": true})"},
        {"anyplace", level, R"({"_allowAnyStuffPlaces": true})"},
        {"withoutpacking", level, R"({"_excludedStages": ["%/packing"]})"},
        {"withoutfinishes", level, R"({"_excludedStages": ["%/floor_walls"]})"},
        {"withoutfurniture", level, R"({"_excludedStages": ["%/furniture"]})"},
        {"withoutemptying", level, R"({"_excludedStages": ["%/stowly"]})"},
    };
}

std::string CaseName(const ::testing::TestParamInfo<SwitchCase>& info) {
    return std::string(info.param.level) + "_" + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Lvl3, StageSwitches, ::testing::ValuesIn(Switches("lvl3")), CaseName);
INSTANTIATE_TEST_SUITE_P(Lvl4, StageSwitches, ::testing::ValuesIn(Switches("lvl4")), CaseName);

class QuitAfterEveryStage : public ::testing::TestWithParam<const char*> {};

TEST_P(QuitAfterEveryStage, TheRoomIsFinishedAcrossRestartsWithNoErrorLogged) {
    const std::string level = GetParam();
    const fs::path data = nookwise::testing::FreshFolder("restart", level);
    bool finished = false;
    for (int stage = 0; stage < MostStages && !finished; ++stage) {
        DriverProcess driver(data, {"--seed", std::to_string(11 + stage), "--level", level});
        ASSERT_TRUE(WaitForTheLevel(driver)) << "after " << stage << " stages";
        const json played = driver.Ask("play stage");
        ASSERT_TRUE(played.value("ok", false)) << "stage " << stage << ": " << played.dump();
        driver.Step(4 * LoadChunk); // the stage's last save, and the result once the last stage ends
        finished = !CompletedLevels(driver).empty();
        EXPECT_EQ(driver.Errors(), 0) << "stage " << stage;
        EXPECT_EQ(driver.Quit(), 0);
    }
    EXPECT_TRUE(finished);
    fs::remove_all(data);
}

/// Ends the driver as the system ends an app (a terminate signal, on which the game quits as on a quit) once
/// `after` has passed, unless `Cancel` comes first.
class QuitLater {
public:
    QuitLater(pid_t pid, std::chrono::milliseconds after)
        : _thread([this, pid, after] {
              std::unique_lock lock(_mutex);
              if (!_wake.wait_for(lock, after, [this] { return _cancelled; })) {
                  _fired = true;
                  ::kill(pid, SIGTERM);
              }
          }) {}
    ~QuitLater() { Cancel(); }
    QuitLater(const QuitLater&) = delete;
    QuitLater& operator=(const QuitLater&) = delete;

    void Cancel() {
        {
            std::lock_guard lock(_mutex);
            _cancelled = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    /// Whether the signal went out; call after `Cancel`.
    bool Fired() const { return _fired; }

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _cancelled = false;
    bool _fired = false;
    std::thread _thread;
};

class QuitInTheMiddle : public ::testing::TestWithParam<const char*> {};

// Quits fall wherever the clock puts them: after a snap, a tapped box, a confirmed variant or a stage's end.
TEST_P(QuitInTheMiddle, TheRoomIsFinishedAcrossRestartsWithNoErrorLogged) {
    const std::string level = GetParam();
    const fs::path data = nookwise::testing::FreshFolder("midquit", level);
    bool finished = false;
    int restarts = 0;
    for (; restarts < MostRestarts && !finished; ++restarts) {
        DriverProcess driver(data, {"--seed", std::to_string(21 + restarts), "--level", level});
        ASSERT_TRUE(WaitForTheLevel(driver)) << "after " << restarts << " restarts";
        EXPECT_EQ(driver.Errors(), 0) << "restoring after " << restarts << " restarts";
        // The room may have been finished just before the last quit, which then came before the answer.
        if (!CompletedLevels(driver).empty()) {
            finished = true;
            EXPECT_EQ(driver.Quit(), 0);
            break;
        }
        QuitLater quit(driver.Pid(), PlayBeforeQuit + restarts * PlayGrowthPerRestart);
        const json played = driver.Ask("play level");
        quit.Cancel();
        // The game may answer the command that it was busy with before it quits.
        if (quit.Fired()) {
            EXPECT_EQ(driver.Finish(), 0) << "restart " << restarts;
            continue;
        }
        ASSERT_TRUE(played.value("ok", false)) << "restart " << restarts << ": " << played.dump();
        finished = !CompletedLevels(driver).empty();
        EXPECT_EQ(driver.Errors(), 0) << "restart " << restarts;
        EXPECT_EQ(driver.Quit(), 0);
    }
    EXPECT_TRUE(finished) << "after " << restarts << " restarts";
    fs::remove_all(data);
}

/// The reference of the room on screen ("path:Room"), "" when none is active.
std::string ShownRoom(DriverProcess& driver) {
    for (const json& room : driver.Find("Room")) {
        if (room.value("active", false)) {
            return room.value("path", "") + ":Room";
        }
    }
    return "";
}

// The upper room button leads to the other room, also in a room reopened from its save in the middle of its stages.
TEST(RoomButtonsProcess, TheUpperButtonShowsTheOtherRoomEachTimeAfterARestart) {
    const fs::path data = nookwise::testing::FreshFolder("roombuttons", "lvl4");
    {
        DriverProcess driver(data, {"--seed", "5", "--level", "lvl4"});
        ASSERT_TRUE(WaitForTheLevel(driver));
        ASSERT_TRUE(driver.Ask("play stage").value("ok", false));
        EXPECT_EQ(driver.Quit(), 0);
    }
    DriverProcess driver(data, {"--seed", "5", "--level", "lvl4"});
    ASSERT_TRUE(WaitForTheLevel(driver));
    ASSERT_FALSE(driver.ResultShows());
    for (int tap = 0; tap < 4; ++tap) {
        const json buttons = driver.Find("RoomButton");
        ASSERT_EQ(buttons.size(), 2u);
        const json& upper = buttons[0]["screen"][1] > buttons[1]["screen"][1] ? buttons[0] : buttons[1];
        const json& lower = &upper == &buttons[0] ? buttons[1] : buttons[0];
        const std::string shown = ShownRoom(driver);
        EXPECT_TRUE(upper["fields"].value("IsInteractable", false)) << "tap " << tap;
        EXPECT_FALSE(lower["fields"].value("IsInteractable", true)) << "tap " << tap;
        const std::string target = upper["fields"].value("linkedRoom", "");
        EXPECT_NE(target, shown) << "tap " << tap;
        driver.Touch(upper["screen"][0].get<double>(), upper["screen"][1].get<double>());
        driver.Step(90);
        EXPECT_EQ(ShownRoom(driver), target) << "tap " << tap;
    }
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_EQ(driver.Quit(), 0);
    fs::remove_all(data);
}

/// Drags the first active item whose path ends in `name` by `shift` pixels in a slow straight line and drops it.
void DragItem(DriverProcess& driver, const std::string& name, double shiftX, double shiftY) {
    constexpr int Steps = 20;
    for (const json& item : driver.Find("Stuff")) {
        const std::string path = item.value("path", "");
        if (!item.value("active", false) || path.size() < name.size() ||
            path.compare(path.size() - name.size(), name.size(), name) != 0) {
            continue;
        }
        const double x = item["screen"][0].get<double>();
        const double y = item["screen"][1].get<double>();
        driver.Ask("down 0 " + std::to_string(x) + " " + std::to_string(y));
        driver.Step(2);
        for (int step = 1; step <= Steps; ++step) {
            driver.Ask("move 0 " + std::to_string(x + shiftX * step / Steps) + " " +
                       std::to_string(y + shiftY * step / Steps));
            driver.Step(1);
        }
        driver.Ask("up 0");
        driver.Step(60);
        return;
    }
}

// The packing waits in the study, where the old things were dropped off the table, while a touch of the
// other button shows the finished living room: the touch player sees the study's work and goes back to finish it.
TEST(RoomButtonsProcess, TheTouchPlayerGoesBackToTheRoomWhereTheStageWaits) {
    const fs::path data = nookwise::testing::FreshFolder("roombuttons", "away");
    DriverProcess driver(data, {"--seed", "5", "--level", "lvl4"});
    ASSERT_TRUE(WaitForTheLevel(driver));
    const std::string study = ShownRoom(driver);
    for (const char* item : {"/OldTeapot", "/OldClock", "/OldCandlestick"}) {
        DragItem(driver, item, -120.0, -100.0);
    }
    for (const json& item : driver.Find("Stuff")) {
        ASSERT_NE(item.value("path", "").rfind("Level/Study/Packing/", 0), 0u) << "still on the table";
    }
    for (const json& button : driver.Find("RoomButton")) {
        if (button["fields"].value("linkedRoom", "") != study) {
            driver.Touch(button["screen"][0].get<double>(), button["screen"][1].get<double>());
        }
    }
    driver.Step(90);
    ASSERT_NE(ShownRoom(driver), study);
    const json played = driver.Ask("play stage");
    EXPECT_TRUE(played.value("ok", false)) << played.dump();
    EXPECT_EQ(driver.Record()["_currentLevel"].value("ActiveStageIndex", -1), 1);
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_EQ(driver.Quit(), 0);
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Rooms, QuitInTheMiddle, ::testing::Values("lvl3", "lvl4"));

INSTANTIATE_TEST_SUITE_P(Rooms, QuitAfterEveryStage, ::testing::Values("lvl3", "lvl4"));

} // namespace
