#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int FramesToLoadTheLevel = 1200; // at most
constexpr int StepChunk = nookwise::testing::DriverProcess::StepChunk;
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
    return nookwise::testing::FreshFolder("reward", name);
}

/// The driver on the reward's data folder, on the seed that the room's completion is timed with.
class Driver : public nookwise::testing::DriverProcess {
public:
    explicit Driver(const fs::path& data) : DriverProcess(data, {"--seed", "1"}) {}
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
        ASSERT_TRUE(driver.TakeAnOrder());
        ASSERT_TRUE(driver.StepUntilTheLevelRuns(FramesToLoadTheLevel));
        start = driver.Record();
        ASSERT_EQ(start.value("LevelName", json()), "lvl1") << "the first order is the first room";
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
