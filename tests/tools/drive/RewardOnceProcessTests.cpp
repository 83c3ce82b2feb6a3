#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int FramesToLoadTheLevel = 1200; // at most
constexpr int StepChunk = 30;
constexpr int FramesToResume = 240;
constexpr int FramesForTheBoxToLand = 240;
constexpr int FramesToShowTheCompleteButton = 60;
constexpr int FramesToShowTheResult = 120;                // the camera zooms out for 1 s first
constexpr int FramesUntilTheCloseButtonTakesClicks = 240; // it waits 3 s
constexpr int FramesToCloseTheResult = 180;
constexpr const char* CompleteButton = "GameHud/Safe/Complete";
constexpr const char* CloseButton = "ResultScreen/CloseButton";
constexpr int GemsIndex = 0;
constexpr int StarsIndex = 1;

fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("nookwise-reward-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// The driver as a separate process on `data`, spoken to a line at a time; its log is dropped.
class Driver {
public:
    explicit Driver(const fs::path& data) {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
            return;
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            std::freopen("/dev/null", "w", stderr);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const std::string folder = data.string();
            ::execl(NOOKWISE_DRIVE_BINARY, NOOKWISE_DRIVE_BINARY, "--data-dir", folder.c_str(), "--seed", "1",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _input = ::fdopen(toChild[1], "w");
        _output = ::fdopen(fromChild[0], "r");
    }

    ~Driver() {
        if (_input != nullptr) {
            std::fclose(_input);
        }
        if (_output != nullptr) {
            std::fclose(_output);
        }
        if (_pid > 0 && !_waited) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    /// Sends one command and reads its answer; null when the driver answered nothing.
    json Ask(const std::string& command) {
        std::fprintf(_input, "%s\n", command.c_str());
        std::fflush(_input);
        std::string line;
        for (int c = std::fgetc(_output); c != EOF && c != '\n'; c = std::fgetc(_output)) {
            line.push_back(static_cast<char>(c));
        }
        return line.empty() ? json() : json::parse(line);
    }

    json Record() { return Ask("record").value("value", json()); }

    /// Steps until the level's stage runs (its scene loads on a worker, so the frame count varies), at most
    /// `frames` frames; whether it runs.
    bool StepUntilTheLevelRuns(int frames) {
        for (int waited = 0; waited < frames; waited += StepChunk) {
            for (const json& stage : Ask("find StowlyStage").value("objects", json::array())) {
                if (stage.value("active", false)) {
                    Ask("step " + std::to_string(StepChunk));
                    return true;
                }
            }
            Ask("step " + std::to_string(StepChunk));
        }
        return false;
    }
    int Errors() { return Ask("stats").value("errors", -1); }
    bool ResultShows() { return !Ask("find ResultScreen").value("objects", json::array()).empty(); }

    /// Taps the interface button whose path ends in `name`; false when no touch reaches one.
    bool Tap(const std::string& name) {
        for (const json& button : Ask("buttons").value("objects", json::array())) {
            const std::string path = button.value("path", "");
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) {
                const json& screen = button["screen"];
                Ask("down 0 " + screen[0].dump() + " " + screen[1].dump());
                Ask("step 2");
                Ask("up 0");
                Ask("step 1");
                return true;
            }
        }
        return false;
    }

    /// Quits the game as the player would and waits for the process; its exit status.
    int Quit() {
        Ask("quit");
        std::fclose(_input);
        _input = nullptr;
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    FILE* _input = nullptr;
    FILE* _output = nullptr;
    bool _waited = false;
};

/// A currency's amount in a save record; the list holds only the currencies that were ever paid.
int Currency(const json& record, int index) {
    const json currencies = record.value("_currencies", json::array());
    const auto at = static_cast<std::size_t>(index);
    return at < currencies.size() ? currencies[at].get<int>() : 0;
}

bool Completed(const json& record, const std::string& level) {
    for (const json& id : record.value("_completedLevels", json::array())) {
        if (id == level) {
            return true;
        }
    }
    return false;
}

/// Where, between the complete button and the result screen's close, the player leaves the game.
struct QuitMoment {
    const char* name;
    int framesAfterComplete; // after tapping the complete button, before the result screen is touched
    bool closeTheResult;     // tap its close button (which pays) before quitting
    int framesAfterClosing;
};

/// Plays on from wherever a run stands to the end of the result screen: taps the complete button when it shows, then
/// closes the result screen when it shows.
void FinishTheLevel(Driver& driver) {
    for (int waited = 0; waited < FramesToLoadTheLevel; waited += StepChunk) {
        if (driver.ResultShows()) {
            driver.Ask("step " + std::to_string(FramesUntilTheCloseButtonTakesClicks));
            EXPECT_TRUE(driver.Tap(CloseButton)) << driver.Ask("buttons").dump();
            driver.Ask("step " + std::to_string(FramesToCloseTheResult));
            return;
        }
        if (driver.Tap(CompleteButton)) {
            driver.Ask("step " + std::to_string(FramesToShowTheResult));
            continue;
        }
        driver.Ask("step " + std::to_string(StepChunk));
    }
}

class RewardOnce : public testing::TestWithParam<QuitMoment> {};

// Whenever the game is left, the finished room pays exactly once: before the payment the next start leads to the
// result screen again, after it the room is never offered again.
TEST_P(RewardOnce, AFinishedLevelPaysExactlyOnceWhereverTheGameIsLeft) {
    const QuitMoment moment = GetParam();
    const fs::path data = FreshFolder(moment.name);
    json start;
    json reward;
    {
        Driver driver(data);
        ASSERT_TRUE(driver.StepUntilTheLevelRuns(FramesToLoadTheLevel));
        start = driver.Record();
        ASSERT_EQ(start.value("LevelName", json()), "lvl1") << "the first start opens the first room";
        reward = driver.Ask("settings").value("value", json()).at("_firstLevelReward");
        driver.Ask("step " + std::to_string(FramesForTheBoxToLand));
        // The space key completes the running stage once its box has landed; until then it is pressed again.
        bool tapped = false;
        for (int waited = 0; waited < FramesToLoadTheLevel && !tapped; waited += FramesToShowTheCompleteButton) {
            driver.Ask("key space down");
            driver.Ask("step 2");
            driver.Ask("key space up");
            driver.Ask("step " + std::to_string(FramesToShowTheCompleteButton));
            tapped = driver.Tap(CompleteButton);
        }
        ASSERT_TRUE(tapped) << driver.Ask("buttons").dump();
        driver.Ask("step " + std::to_string(moment.framesAfterComplete));
        if (moment.closeTheResult) {
            // The result screen's scene opens after the photo is stored, which takes a varying number of frames.
            for (int waited = 0; waited < FramesToLoadTheLevel && !driver.ResultShows(); waited += StepChunk) {
                driver.Ask("step " + std::to_string(StepChunk));
            }
            ASSERT_TRUE(driver.ResultShows());
            driver.Ask("step " + std::to_string(FramesUntilTheCloseButtonTakesClicks));
            ASSERT_TRUE(driver.Tap(CloseButton)) << driver.Ask("buttons").dump();
            driver.Ask("step " + std::to_string(moment.framesAfterClosing));
        }
        EXPECT_EQ(driver.Errors(), 0);
        ASSERT_EQ(driver.Quit(), 0);
    }
    Driver again(data);
    again.Ask("step " + std::to_string(FramesToResume));
    FinishTheLevel(again);
    const json end = again.Record();
    EXPECT_EQ(Currency(end, GemsIndex), Currency(start, GemsIndex) + reward.at("_gems").get<int>());
    EXPECT_EQ(Currency(end, StarsIndex), Currency(start, StarsIndex) + reward.at("_stars").get<int>());
    EXPECT_EQ(end.value("LevelNumber", 0), start.value("LevelNumber", 0) + 1);
    EXPECT_TRUE(Completed(end, "lvl1"));
    EXPECT_NE(end.value("LevelName", json()), "lvl1") << "the paid room is not offered again";
    EXPECT_FALSE(again.ResultShows());
    EXPECT_EQ(again.Errors(), 0);
    EXPECT_EQ(again.Quit(), 0);
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    QuitMoments, RewardOnce,
    testing::Values(QuitMoment{"OnTheCompleteButton", 0, false, 0}, QuitMoment{"WhileTheCameraZoomsOut", 30, false, 0},
                    QuitMoment{"AsTheResultOpens", 70, false, 0}, QuitMoment{"OnTheResultScreen", 120, false, 0},
                    QuitMoment{"JustAfterThePayment", 120, true, 0}, QuitMoment{"WhileTheResultCloses", 120, true, 20},
                    QuitMoment{"AfterTheResultClosed", 120, true, 180}),
    [](const testing::TestParamInfo<QuitMoment>& info) { return std::string(info.param.name); });

} // namespace
