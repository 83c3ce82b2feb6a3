// The offer over a locked premium box lasts only as long as the stage that showed it.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nookwise::testing::DriverProcess;

constexpr int FramesToLoadTheLevel = 1200; // at most
constexpr int FramesForTheBoxesToLand = 300;
constexpr int FramesToShowTheCompleteButton = 240;
constexpr int FramesToPopIn = 20; // within the second that the camera zooms out before the stage ends
constexpr int FramesToShowTheResult = 240;

bool OfferShows(DriverProcess& driver) {
    for (const json& popup : driver.Find("PremiumBoxPopup")) {
        if (popup.value("active", false)) {
            return true;
        }
    }
    return false;
}

TEST(PremiumOffer, ClosesWhenTheStageThatShowedItEnds) {
    const fs::path data = nookwise::testing::FreshFolder("premium", "stage-end");
    DriverProcess driver(data, {"--seed", "1", "--level", "lvl2"});
    ASSERT_TRUE(driver.StepUntilTheLevelRuns(FramesToLoadTheLevel));
    driver.Step(FramesForTheBoxesToLand);
    json premium;
    for (const json& box : driver.Find("Box")) {
        if (box["fields"].value("PremiumBox", false)) {
            premium = box;
        }
    }
    ASSERT_FALSE(premium.is_null()) << "the second level has a premium box";

    // The space key empties every other box; the complete button then ends the stage after the camera's zoom, and
    // a tap on the locked box during the zoom offers it.
    driver.Ask("key space down");
    driver.Step(2);
    driver.Ask("key space up");
    driver.Step(FramesToShowTheCompleteButton);
    ASSERT_TRUE(driver.Tap("GameHud/Safe/Complete")) << driver.Ask("buttons").dump();
    driver.Touch(premium["screen"][0].get<double>(), premium["screen"][1].get<double>());
    driver.Step(FramesToPopIn);
    ASSERT_TRUE(OfferShows(driver)) << "a tap on the locked box offers it";

    driver.Step(FramesToShowTheResult);
    ASSERT_TRUE(driver.ResultShows());
    EXPECT_FALSE(OfferShows(driver)) << "the offer outlived its stage";
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_EQ(driver.Quit(), 0);
    fs::remove_all(data);
}

} // namespace
