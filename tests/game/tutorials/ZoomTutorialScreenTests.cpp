/*
 * Opens the zoom tutorial screen, follows its parts as they appear one after another, and closes
 * it by tap and by back button. Open passes a callback that counts closes in a field lasting for
 * the whole test. Seconds moves time on, and checks made between its calls see what the screen
 * does at once.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "game/input/ScreenTapDetector.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/ZoomTutorialScreen.h"
#include "tests/game/screens/ScreensFixture.h"
#include "toolkit/input/BackButtonPressedEventArgs.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

class ZoomTutorialScreenTest : public testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Types::Register<ScreenTapDetector>("ScreenTapDetector");
        engine::Types::Register<ClickTutorial>("ClickTutorial");
        engine::Types::Register<ZoomTutorialScreen>("ZoomTutorialScreen");
    }

    ZoomTutorialScreen& Open() {
        ZoomTutorialScreen::Show({}, [this](const std::any&) { ++closed; });
        ZoomTutorialScreen* screen = OpenScreen<ZoomTutorialScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static float AlphaOf(ZoomTutorialScreen& screen, const char* path) {
        return screen.GetSceneObject().Find(path)->GetComponent<engine::CanvasGroup>()->Alpha();
    }

    int closed = 0;
};

TEST_F(ZoomTutorialScreenTest, OpensInStepsWithTheHandTappingTwiceAfterHalfASecond) {
    ZoomTutorialScreen& screen = Open();
    ClickTutorial& hand = *screen.Pointer();
    // Read before the hand is shown, so the later comparison proves that showing it did not move
    // it.
    const engine::Vector2 authored = hand.HandTransform()->AnchoredPosition();
    EXPECT_FALSE(hand.GetSceneObject().ActiveSelf());
    EXPECT_EQ(AlphaOf(screen, "CloseText"), 0.0f);

    Seconds(ZoomTutorialScreen::PointerDelay + 0.05);
    EXPECT_TRUE(hand.GetSceneObject().ActiveSelf());
    EXPECT_EQ(hand.CurrentParams()->ClicksCount, 2);
    EXPECT_EQ(hand.HandTransform()->AnchoredPosition(), authored) << "the hand taps where the layout put it";
    EXPECT_FLOAT_EQ(AlphaOf(screen, "Shade"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(screen, "Description"), 1.0f);
    EXPECT_EQ(AlphaOf(screen, "CloseText"), 0.0f) << "the close hint waits a second";

    // This comes on top of the pointer delay already spent, so the fade has had its full length
    // plus that margin.
    Seconds(ZoomTutorialScreen::CloseTextDelay + ZoomTutorialScreen::CloseTextFadeSeconds);
    EXPECT_FLOAT_EQ(AlphaOf(screen, "CloseText"), 1.0f);
}

TEST_F(ZoomTutorialScreenTest, ATapAnywhereOrTheBackButtonClosesItOnce) {
    // Both ways run in one test, each on a newly opened screen; closed is not reset, so it ends at
    // 2, one for each.
    for (const bool byBack : {false, true}) {
        ZoomTutorialScreen& screen = Open();
        Seconds(1.0);
        if (byBack) {
            quillora::BackButtonPressedEventArgs args;
            screen.OnBackButtonPressed(args);
            EXPECT_EQ(args.Result(), quillora::BackButtonPressedEventResult::Suppress);
        } else {
            engine::PointerEventData press;
            // The press is handed to the detector directly, with default event data, as its
            // position does not matter here.
            screen.GetSceneObject().Find("Shade")->GetComponent<ScreenTapDetector>()->HandlePointerDown(press);
        }
        EXPECT_FALSE(screen.Pointer()->GetSceneObject().ActiveSelf()) << "the hand goes at once";
        // A second close while the first is fading out must not report again, or closed would end
        // above 2.
        screen.Close();
        Seconds(ZoomTutorialScreen::CloseFadeSeconds + 0.2);
        EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<ZoomTutorialScreen>(), nullptr);
    }
    EXPECT_EQ(closed, 2);
}

} // namespace
} // namespace stowly
