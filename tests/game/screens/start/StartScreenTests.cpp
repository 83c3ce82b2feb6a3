/*
 * Opens the start screen at a chosen level and checks its caption, the scale of its start text and
 * how it closes. Open passes a callback that counts results, and tests step time with Seconds to
 * catch the screen partway through an animation. A tap ends in one callback after the closing
 * animation, while Unload removes the screen with none.
 */
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "game/screens/start/StartScreen.h"
#include "tests/game/screens/ScreenTouches.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

class StartScreenTest : public testing::ScreenTouchTest {
protected:
    void SetUp() override {
        ScreenTouchTest::SetUp();
        static const bool registered = [] {
            engine::Types::Register<StartScreen>("StartScreen");
            return true;
        }();
        (void)registered;
    }

    StartScreen& Open(int level) {
        auto input = std::make_shared<StartScreen::Input>();
        input->Level = level;
        StartScreen::Show(input, [this](const StartScreen::Output&) { ++closed; });
        StartScreen* screen = OpenScreen<StartScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    static engine::Transform& StartText(StartScreen& screen) {
        return screen.GetSceneObject().Find("StartButton/StartText")->GetTransform();
    }

    // Counts result callbacks, so both a missing and a repeated one show up.
    int closed = 0;
};

TEST_F(StartScreenTest, WithoutALevelThereIsNoCaptionAndTheStartTextPopsInAtOnce) {
    // Level 0 stands for no level: the caption stays hidden and the start text does not wait for
    // it.
    StartScreen& screen = Open(0);
    EXPECT_FALSE(screen.IsCaptionShown());
    Seconds(StartScreen::PopSeconds + 0.05);
    // The tolerance of 0.06 leaves room for the 5 % pulse plus a little slack: 0.94 to 1.06
    // passes.
    EXPECT_NEAR(StartText(screen).LocalScale().x, 1.0f, 0.06f) << "popped in, pulsing by at most 5 %";
}

TEST_F(StartScreenTest, ALevelShowsTheCaptionWithItsNumberAndATapCloses) {
    StartScreen& screen = Open(3);
    EXPECT_TRUE(screen.IsCaptionShown());
    Seconds(0.2);
    const auto* title = screen.GetSceneObject().Find("Caption/Face/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Room 3");
    EXPECT_LT(StartText(screen).LocalScale().x, 1.0f) << "the start text follows the caption";
    Seconds(1.0);
    ASSERT_TRUE(Tap(screen.GetSceneObject(), "StartButton"));
    Seconds(0.25);
    EXPECT_EQ(closed, 0) << "it animates out first";
    // 0.25 s plus 0.5 s puts the next check 0.75 s after the tap.
    Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<StartScreen>(), nullptr);
}

TEST_F(StartScreenTest, UnloadingDropsTheScreenWithoutAResult) {
    StartScreen& screen = Open(1);
    Seconds(0.5);
    screen.Unload();
    Seconds(0.2);
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<StartScreen>(), nullptr);
    // A tapped close reports within 0.75 s in the test above, so a further second would catch a
    // late callback.
    Seconds(1.0);
    EXPECT_EQ(closed, 0) << "a dropped start screen tells no one it closed";
}

class StartScreenLookTest : public StartScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StartScreenLookTest, DrawsInTheGamesLookOnPhoneAndTablet) {
    OpenWindowOf(GetParam().first, GetParam().second);
    Open(2);
    Seconds(1.0);
    EXPECT_TRUE(std::filesystem::exists(ShotAtSize("start-screen")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartScreenLookTest, ::testing::Values(std::pair{540, 960}, std::pair{768, 1024}));

} // namespace
} // namespace stowly
