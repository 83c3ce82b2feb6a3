#include <string>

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

TEST(DevConsoleProcess, WithoutTheDevSwitchNothingOfItExistsOrOpens) {
    DriverProcess driver(FreshFolder("off"));
    driver.Step(CityFrames);
    PressKeys(driver, {"ctrl", "d"});
    EXPECT_TRUE(driver.Find("ConsoleDashboard").empty());
    EXPECT_TRUE(driver.Find("UiMovableObject").empty());
    EXPECT_TRUE(driver.Find("FpsMeterOverlay").empty());
}

} // namespace
