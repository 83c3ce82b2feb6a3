#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "game/screens/start/StartScreen.h"
#include "tests/game/screens/ScreensFixture.h"
#include "ui/controls/QuillButton.h"
#include "ui/localisation/LocalizedTextModule.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

class StartScreenTest : public testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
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

    int closed = 0;
};

TEST_F(StartScreenTest, WithoutALevelThereIsNoCaptionAndTheStartTextPopsInAtOnce) {
    StartScreen& screen = Open(0);
    EXPECT_FALSE(screen.IsCaptionShown());
    Seconds(StartScreen::PopSeconds + 0.05);
    EXPECT_NEAR(StartText(screen).LocalScale().x, 1.0f, 0.06f) << "popped in, pulsing by at most 5 %";
}

TEST_F(StartScreenTest, ALevelShowsTheCaptionWithItsNumberAndATapCloses) {
    StartScreen& screen = Open(3);
    EXPECT_TRUE(screen.IsCaptionShown());
    Seconds(0.2);
    const auto* title =
        screen.GetSceneObject().Find("Caption/Face/Title")->GetComponent<quillora::ui::LocalizedTextModule>();
    ASSERT_TRUE(title->GetFormatter());
    EXPECT_EQ(title->GetFormatter()(quillora::localization::Culture(), "Room {0}"), "Room 3");
    EXPECT_LT(StartText(screen).LocalScale().x, 1.0f) << "the start text follows the caption";
    Seconds(1.0);
    screen.GetSceneObject().Find("StartButton")->GetComponent<quillora::ui::QuillButton>()->OnClick.Raise();
    Seconds(0.3);
    EXPECT_EQ(closed, 0) << "it animates out first";
    Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<StartScreen>(), nullptr);
}

TEST_F(StartScreenTest, DrawsInTheGamesLook) {
    OpenWindow();
    Open(2);
    Seconds(1.0);
    EXPECT_TRUE(std::filesystem::exists(Shot("start-screen")));
}

} // namespace
} // namespace stowly
