#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"

namespace {

using nlohmann::json;
using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;

constexpr int CityFrames = 120;    // the city shows and takes touches
constexpr int SettleFrames = 30;   // a console page or the dashboard finished moving
constexpr double DevButtonX = 490; // where the DEV button starts, bottom right of the 540x960 screen
constexpr double DevButtonY = 53;
constexpr int AddedMoney = 100000; // the "Money" row's first value
constexpr double AdsSwitchX = 236; // the "Ads simulation" switch on the General page at 540x960
constexpr double AdsSwitchY = 624;

fs::path FreshFolder(const std::string& name) {
    return nookwise::testing::FreshFolder("devconsole", name);
}

bool DashboardOpen(DriverProcess& driver) {
    const json dashboards = driver.Find("ConsoleDashboard");
    return !dashboards.empty() && dashboards[0].value("active", false);
}

void PressKeys(DriverProcess& driver, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        driver.Ask(std::string("key ") + key + " down");
    }
    driver.Step(2);
    for (const char* key : keys) {
        driver.Ask(std::string("key ") + key + " up");
    }
    driver.Step(SettleFrames);
}

/// Taps the highest button showing `text`; false when no touch reaches one.
bool TapText(DriverProcess& driver, const std::string& text) {
    const json* best = nullptr;
    const json buttons = driver.Ask("buttons").value("objects", json::array());
    for (const json& button : buttons) {
        const bool shows = button.contains("text") && button["text"].is_string() && button["text"] == text;
        if (shows && (best == nullptr || button["screen"][1] > (*best)["screen"][1])) {
            best = &button;
        }
    }
    if (best == nullptr) {
        return false;
    }
    driver.Touch((*best)["screen"][0].get<double>(), (*best)["screen"][1].get<double>());
    driver.Step(SettleFrames);
    return true;
}

int SavedGems(DriverProcess& driver) {
    return driver.Record()["_currencies"][0].get<int>();
}

TEST(DevConsoleProcess, OpensByCtrlDAndByItsButtonAndClosesByBackAndByItsButton) {
    DriverProcess driver(FreshFolder("open"), {"--dev"});
    driver.Step(CityFrames);
    ASSERT_FALSE(DashboardOpen(driver));
    PressKeys(driver, {"ctrl", "d"});
    EXPECT_TRUE(DashboardOpen(driver));
    PressKeys(driver, {"escape"});
    EXPECT_FALSE(DashboardOpen(driver));
    driver.Touch(DevButtonX, DevButtonY);
    driver.Step(SettleFrames);
    EXPECT_TRUE(DashboardOpen(driver));
    EXPECT_TRUE(driver.Tap("BottomBar/Close"));
    driver.Step(SettleFrames);
    EXPECT_FALSE(DashboardOpen(driver));
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(DevConsoleProcess, AddRaisesTheSavedMoneyAndLoadWithNothingChosenLeavesTheCityPlayable) {
    DriverProcess driver(FreshFolder("windows"), {"--dev"});
    driver.Step(CityFrames);
    const int gems = SavedGems(driver);
    PressKeys(driver, {"ctrl", "d"});
    ASSERT_TRUE(TapText(driver, "Add"));
    EXPECT_EQ(SavedGems(driver), gems + AddedMoney);
    ASSERT_TRUE(TapText(driver, "Load"));
    EXPECT_FALSE(DashboardOpen(driver));
    EXPECT_TRUE(driver.TakeAnOrder()) << "the city still takes touches";
}

/// Drags the open page up by `distance` pixels, slowly enough to scroll rather than fling.
void ScrollPageUp(DriverProcess& driver, double distance) {
    constexpr double X = 270;
    constexpr double FromY = 300;
    constexpr int Moves = 10;
    driver.Ask("down 0 " + std::to_string(X) + " " + std::to_string(FromY));
    for (int i = 1; i <= Moves; ++i) {
        driver.Step(2);
        driver.Ask("move 0 " + std::to_string(X) + " " + std::to_string(FromY + distance * i / Moves));
    }
    driver.Step(2);
    driver.Ask("up 0");
    driver.Step(SettleFrames * 2);
}

/// Draw calls of a frame drawn now.
int DrawnCalls(DriverProcess& driver) {
    driver.Ask("step 1 draw");
    return driver.Ask("stats").value("draw_calls", -1);
}

TEST(DevConsoleProcess, UnlockAllUnlocksEveryGiftOfTheOrderInTheSaveAndKeepsTheConsoleOpen) {
    DriverProcess driver(FreshFolder("gifts"), {"--dev"});
    driver.Step(CityFrames);
    const json order = driver.Ask("settings")["value"]["_giftsUnlockingOrder"];
    ASSERT_FALSE(order.empty());
    PressKeys(driver, {"ctrl", "d"});
    ScrollPageUp(driver, 600);
    ASSERT_TRUE(TapText(driver, "Unlock All")) << driver.Ask("buttons").dump();
    const json record = driver.Record();
    EXPECT_EQ(record["_unlockedGifts"], order);
    EXPECT_TRUE(record["_reachedGifts"].empty());
    EXPECT_EQ(record["GiftProgressionIndex"], order.size());
    EXPECT_EQ(record["GiftProgressionStep"], 0);
    EXPECT_TRUE(DashboardOpen(driver));
}

TEST(DevConsoleProcess, ShadowsSetToDisabledTakeTheShadowPassOutOfTheDrawnFrame) {
    DriverProcess driver(FreshFolder("graphics"), {"--dev"});
    driver.Step(CityFrames);
    const int withShadows = DrawnCalls(driver);
    PressKeys(driver, {"ctrl", "d"});
    ASSERT_TRUE(TapText(driver, ">")) << "to the Misc page";
    ASSERT_TRUE(TapText(driver, "Hard and Soft Shadows"));
    ASSERT_TRUE(TapText(driver, "Disabled"));
    ASSERT_TRUE(TapText(driver, "Close"));
    EXPECT_LT(DrawnCalls(driver), withShadows);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(DevConsoleProcess, DeleteCurrentSaveQuitsAndTheNextRunStartsAfresh) {
    const fs::path data = FreshFolder("saves");
    int gems = 0;
    {
        DriverProcess driver(data, {"--dev"});
        driver.Step(CityFrames);
        gems = SavedGems(driver);
        PressKeys(driver, {"ctrl", "d"});
        ASSERT_TRUE(TapText(driver, "Add"));
        EXPECT_EQ(driver.Quit(), 0);
    }
    DriverProcess driver(data, {"--dev"});
    driver.Step(CityFrames);
    ASSERT_EQ(SavedGems(driver), gems + AddedMoney) << "the added money was saved";
    PressKeys(driver, {"ctrl", "d"});
    ASSERT_TRUE(TapText(driver, ">"));
    ASSERT_TRUE(TapText(driver, "Selecat action"));
    ASSERT_TRUE(TapText(driver, "Delete current save"));
    ASSERT_TRUE(TapText(driver, "Do"));
    EXPECT_EQ(driver.Finish(), 0);
    DriverProcess again(data, {"--dev"});
    again.Step(CityFrames);
    EXPECT_EQ(SavedGems(again), gems);
}

/// The DEV button's anchored position in the overlay (centre-anchored, in 1080x1920 layout units).
json DevButtonPlace(DriverProcess& driver) {
    for (const json& rect : driver.Find("RectTransform")) {
        if (rect.value("path", "") == "DevConsole/Overlay/OverlayButtonTrigger") {
            return rect["fields"]["_anchoredPosition"];
        }
    }
    return json();
}

TEST(DevConsoleProcess, TheDevButtonStaysWhereItWasDraggedAcrossARestart) {
    const fs::path data = FreshFolder("drag");
    constexpr double ToX = 300;
    constexpr double ToY = 420;
    json dragged;
    {
        DriverProcess driver(data, {"--dev"});
        driver.Step(CityFrames);
        const json start = DevButtonPlace(driver);
        driver.Ask("down 0 " + std::to_string(DevButtonX) + " " + std::to_string(DevButtonY));
        constexpr int Moves = 5;
        for (int i = 1; i <= Moves; ++i) {
            const double t = static_cast<double>(i) / Moves;
            driver.Step(2);
            driver.Ask("move 0 " + std::to_string(DevButtonX + (ToX - DevButtonX) * t) + " " +
                       std::to_string(DevButtonY + (ToY - DevButtonY) * t));
        }
        driver.Step(2);
        driver.Ask("up 0");
        driver.Step(SettleFrames);
        EXPECT_FALSE(DashboardOpen(driver)) << "a drag is no tap";
        dragged = DevButtonPlace(driver);
        EXPECT_GT(dragged["y"].get<double>(), start["y"].get<double>() + 200) << dragged;
        EXPECT_EQ(driver.Quit(), 0);
    }
    DriverProcess again(data, {"--dev"});
    again.Step(CityFrames);
    EXPECT_EQ(DevButtonPlace(again), dragged);
    again.Touch(DevButtonX, DevButtonY);
    again.Step(SettleFrames);
    EXPECT_FALSE(DashboardOpen(again)) << "nothing is left at the first place";
    constexpr double ScreenPerLayoutUnit = 0.5; // 540x960 shows the 1080x1920 layout
    again.Touch(270 + dragged["x"].get<double>() * ScreenPerLayoutUnit,
                480 + dragged["y"].get<double>() * ScreenPerLayoutUnit);
    again.Step(SettleFrames);
    EXPECT_TRUE(DashboardOpen(again)) << "a tap at the new place opens the console";
}

/// The reachable button whose path ends with `suffix`, or null.
json ButtonAt(DriverProcess& driver, const std::string& suffix) {
    for (const json& button : driver.Ask("buttons").value("objects", json::array())) {
        if (button.value("path", "").ends_with(suffix)) {
            return button;
        }
    }
    return json();
}

std::vector<json> SdkEvents(const fs::path& data, const std::string& name) {
    std::vector<json> found;
    std::ifstream stream(data / "pelora" / "events.jsonl");
    for (std::string line; std::getline(stream, line);) {
        const json event = json::parse(line);
        if (event.value("event", "") == name) {
            found.push_back(event);
        }
    }
    return found;
}

// With no video to show, the result screen offers no triple reward; the console's "Ads simulation" switch makes
// the video available, and its tap pays the triple reward at once without an advert playing.
TEST(DevConsoleProcess, AdsSimulationOffersTheResultScreensVideoAndPaysItWithoutAnAdvert) {
    const fs::path data = FreshFolder("ads");
    fs::create_directories(data / "pelora");
    std::ofstream(data / "pelora" / "settings.json") << R"({"rewarded": false})";
    constexpr const char* TripleVideo = "RewardControl/Offer/Video";
    DriverProcess driver(data, {"--dev"});
    ASSERT_TRUE(driver.Ask("play city").value("ok", false));
    ASSERT_TRUE(driver.Ask("play order").value("ok", false));
    ASSERT_TRUE(driver.Ask("play level").value("ok", false));
    driver.Step(SettleFrames * 4);
    EXPECT_TRUE(ButtonAt(driver, TripleVideo).is_null()) << "no advert, no offer";
    PressKeys(driver, {"ctrl", "d"});
    driver.Touch(AdsSwitchX, AdsSwitchY);
    driver.Step(SettleFrames);
    PressKeys(driver, {"escape"});
    ASSERT_FALSE(DashboardOpen(driver));
    driver.Step(SettleFrames * 4);
    const json video = ButtonAt(driver, TripleVideo);
    ASSERT_FALSE(video.is_null()) << "the simulated video is offered: " << driver.Ask("buttons").dump();
    const int gems = SavedGems(driver);
    const json settings = driver.Ask("settings")["value"];
    const int reward = settings["_firstLevelReward"].value("_gems", 0);
    const int multiplier = settings.value("_defaultLevelRewardMultiplier", 0);
    driver.Touch(video["screen"][0].get<double>(), video["screen"][1].get<double>());
    driver.Step(SettleFrames);
    ASSERT_GT(multiplier, 1);
    EXPECT_EQ(SavedGems(driver) - gems, reward * multiplier) << "the multiplied reward was paid";
    EXPECT_TRUE(SdkEvents(data, "rewarded_shown").empty()) << "no advert played";
    EXPECT_EQ(driver.Errors(), 0);
}

/// Makes every write of the running driver fail as on a full disk: files can no longer grow, and the write fails
/// with an error instead of a signal (which the driver ignores from its start).
void FillUp(pid_t pid) {
    constexpr rlim_t NoRoomLeft = 1; // bytes a file may still grow to
    const rlimit limit{NoRoomLeft, NoRoomLeft};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);
}

/// The bottom text of the log page's toolbar button at `name` ("Errors", "Warnings", "Info").
std::string LogCounter(DriverProcess& driver, const std::string& name) {
    for (const json& text : driver.Find("Text")) {
        const std::string path = text.value("path", "");
        if (path.ends_with("Toolbar/" + name + "/Bottom")) {
            return text["fields"].value("_text", "");
        }
    }
    return {};
}

// On a full disk every save fails, and the game logs each failure: with 300 of them the log page keeps the latest
// 256 rows, all shown under the errors filter, and counts all 300.
TEST(DevConsoleProcess, ThreeHundredFailedSavesGiveTheLog256RowsAndACountOf300) {
    constexpr int Errors = 300;
    DriverProcess driver(FreshFolder("errors"), {"--dev"}, [] { std::signal(SIGXFSZ, SIG_IGN); });
    driver.Step(CityFrames);
    ASSERT_EQ(driver.Errors(), 0);
    FillUp(driver.Pid());
    for (int pauses = 0; driver.Errors() < Errors && pauses < Errors; ++pauses) {
        ASSERT_TRUE(driver.Ask("pause").value("ok", false));
        ASSERT_TRUE(driver.Ask("resume").value("ok", false));
    }
    ASSERT_EQ(driver.Errors(), Errors) << "each failed save logs alike";
    PressKeys(driver, {"ctrl", "d"});
    ASSERT_TRUE(TapText(driver, "<")) << "to the log page";
    int shown = 0;
    for (const json& row : driver.Find("LogRecordView")) {
        shown += row.value("active", false);
    }
    EXPECT_EQ(shown, 256);
    EXPECT_EQ(LogCounter(driver, "Errors"), std::to_string(Errors));
}

/// Two fingers rest while a third lands and is lifted after `heldFrames` frames; then the two are lifted.
void ThreeFingers(DriverProcess& driver, int heldFrames) {
    driver.Ask("down 0 150 480");
    driver.Ask("down 1 270 480");
    driver.Step(2);
    driver.Ask("down 2 390 480");
    driver.Step(heldFrames);
    for (const char* finger : {"up 2", "up 1", "up 0"}) {
        driver.Ask(finger);
    }
    driver.Step(SettleFrames * 4);
}

bool ShowsButton(DriverProcess& driver, const std::string& text) {
    const json buttons = driver.Ask("buttons").value("objects", json::array());
    return std::any_of(buttons.begin(), buttons.end(), [&text](const json& button) {
        return button.contains("text") && button["text"].is_string() && button["text"] == text;
    });
}

TEST(DevConsoleProcess, AThirdFingersTapPutsTheRoomInOrderAndHoldingThreeFingersDoesNot) {
    DriverProcess driver(FreshFolder("tap"), {"--dev", "--seed", "3", "--level", "lvl2"});
    ASSERT_TRUE(driver.StepUntilTheLevelRuns(600));
    driver.Step(CityFrames);
    ASSERT_FALSE(ShowsButton(driver, "Done!"));
    ThreeFingers(driver, 60);
    EXPECT_FALSE(ShowsButton(driver, "Done!")) << "a second's hold is no tap";
    ThreeFingers(driver, 4);
    EXPECT_TRUE(ShowsButton(driver, "Done!")) << "every item stands where it belongs";
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(DevConsoleProcess, WithoutTheDevSwitchNothingOfItExistsOrOpens) {
    DriverProcess driver(FreshFolder("off"));
    driver.Step(CityFrames);
    PressKeys(driver, {"ctrl", "d"});
    EXPECT_TRUE(driver.Find("ConsoleDashboard").empty());
    EXPECT_TRUE(driver.Find("UiMovableObject").empty());
    EXPECT_TRUE(driver.Find("FpsMeterOverlay").empty());
}

} // namespace
