/*
 * Opens the fail screen through its public Show call and drives it as a player would. The result
 * callback appends to a vector in the fixture, so a test can check both which result came and how
 * often. Time is advanced by hand between the steps.
 */
#include <gtest/gtest.h>

#include "tests/game/screens/ScreensFixture.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

class FailScreenTest : public testing::ScreensTest {
protected:
    FailScreen& Open(bool skip) {
        auto input = std::make_shared<FailScreen::Input>();
        input->ShowSkipButton = skip;
        input->ShowInterstitial = false;
        FailScreen::Show(input, [this](const FailScreen::Output& output) { results.push_back(output.ResultCode); });
        FailScreen* screen = OpenScreen<FailScreen>();
        // ASSERT would not compile here, as it returns without a value.
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    std::vector<FailScreen::ResultCode> results;
};

TEST_F(FailScreenTest, RestartClosesWithRestartAndASecondClickChangesNothing) {
    FailScreen& screen = Open(false);
    EXPECT_FALSE(screen.GetSceneObject().Find("SkipButton")->ActiveSelf()) << "no skip offered";
    Seconds(0.5);
    screen.OnRestartButtonClicked();
    // The second click comes before any frame has passed, while the first is still closing the
    // screen.
    screen.OnRestartButtonClicked();
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<FailScreen::ResultCode>{FailScreen::ResultCode::Restart});
}

TEST_F(FailScreenTest, TheSkipButtonShowsWhenAsked) {
    FailScreen& screen = Open(true);
    EXPECT_TRUE(screen.GetSceneObject().Find("SkipButton")->ActiveSelf());
}

TEST_F(FailScreenTest, DrawsInTheGamesLook) {
    // The window brings up the render device that Shot captures from.
    OpenWindow();
    Open(true);
    Seconds(1.0);
    EXPECT_TRUE(std::filesystem::exists(Shot("fail-screen")));
}

} // namespace
} // namespace stowly
