/*
 * Runs the interface animations frame by frame on a single element and checks position, scale and
 * alpha at chosen moments. Game time is stopped for the whole suite, so an animation that ran on
 * scaled time would not move and its test would fail. The tests sample inside a delay, midway or
 * past the end, with some slack after the end so that frame rounding doesn't matter.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "tests/ui/InterfaceFixture.h"
#include "ui/animation/UiMotionExtensions.h"

namespace quillora {
namespace {

class UiMotionTest : public ui::testing::UiFixture {
protected:
    void SetUp() override {
        // Has to come first: it creates the canvas object, and it sets the time scale to 1, which
        // would undo the next line.
        UiFixture::SetUp();
        engine::Time::SetTimeScale(0.0f); // the interface animates while the game is paused
        auto& rect = AddRect(*canvasObject, "Element", {540, 960}, {100, 100});
        group = &rect.GetSceneObject().AddComponent<engine::CanvasGroup>();
        image = &rect.GetSceneObject().AddComponent<engine::Image>();
        home = rect.GetTransform().LocalPosition();
    }

    engine::Transform& Transform() const { return group->GetTransform(); }

    engine::CanvasGroup* group = nullptr;
    engine::Image* image = nullptr;
    engine::Vector3 home;
};

// The first check is midway through the 0.3 s slide, the second at 0.45 s, after its end. Hiding
// puts the element back home once it is invisible, so repeated hiding and showing doesn't make it
// drift.
TEST_F(UiMotionTest, HideLeavesTheElementInvisibleAtHomeAndShowSlidesItInAgain) {
    const engine::Vector3 shift{0, -100, 0};
    UiMotionExtensions::AnimateHide(*group, shift, 0.3f);
    Seconds(0.15);
    EXPECT_LT(Transform().LocalPosition().y, home.y - 10.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(Transform().LocalPosition(), home);

    UiMotionExtensions::AnimateShow(*group, shift, 0.3f);
    // No frame has run since the call, so showing must place the element at the shifted start at
    // once.
    EXPECT_EQ(Transform().LocalPosition(), home + shift);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Transform().LocalPosition(), home);
}

// The call has a 0.4 s duration, a peak of 1.1 and a 0.2 s delay. At 0.1 s the delay still runs,
// with scale 0.1 and alpha 0; at 0.4 s the bounce is halfway and at its peak; at 0.7 s it is past
// its end at 0.6 s.
TEST_F(UiMotionTest, ShowBounceWaitsSmallAndClearThenSettlesAtItsScale) {
    UiMotionExtensions::AnimateShowBounce(*image, 0.4f, 1.1f, 0.2f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Transform().LocalScale().x, 0.1f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    Seconds(0.3); // up to the peak
    EXPECT_NEAR(Transform().LocalScale().x, 1.1f, 0.02f);
    Seconds(0.3);
    EXPECT_NEAR(Transform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
}

TEST_F(UiMotionTest, HideBounceTakesADurationAndADelay) {
    UiMotionExtensions::AnimateHideBounce(*group, 0.3f, 0.2f);
    // Still within the 0.2 s delay, so nothing has faded. The next check is at 0.55 s, after the
    // end at 0.5 s.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_NEAR(Transform().LocalScale().x, 0.1f, 1e-4f);
}

TEST_F(UiMotionTest, KillingByTheTargetStopsEveryAnimationOfIt) {
    UiMotionExtensions::AnimateShow(*group, {0, 50, 0}, 1.0f);
    UiMotionExtensions::AnimateBounceInfinite(Transform(), 0.1f, 0.2f);
    Seconds(0.2);
    // Tweens are found by the address of their target. Showing runs two under the canvas group,
    // while the endless bounce runs one under the transform, so killing by one target leaves the
    // other's going.
    EXPECT_EQ(engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(group))), 2);
    EXPECT_EQ(engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(&Transform()))), 1);
    const engine::Vector3 stopped = Transform().LocalPosition();
    Seconds(0.3);
    EXPECT_EQ(Transform().LocalPosition(), stopped);
}

TEST_F(UiMotionTest, FlyToArrivesAlongTheArcItWasGiven) {
    const engine::Vector3 start = Transform().Position();
    const engine::Vector3 end = start + engine::Vector3{100, 0, 0};
    UiMotionExtensions::AnimateFlyTo(Transform(), end, 0.5f, 1.0f, 20.0f);
    // Half of the 0.5 s flight, where the arc should be well off the straight line; start and end
    // have the same height. The second check is at 0.6 s, after arrival.
    Seconds(0.25);
    EXPECT_GT(Transform().Position().y, start.y + 10.0f); // bent to the left of the flight
    Seconds(0.35);
    EXPECT_NEAR(Transform().Position().x, end.x, 1e-3f);
    EXPECT_NEAR(Transform().Position().y, end.y, 1e-3f);
}

TEST_F(UiMotionTest, BounceLoopsGrowTheirAmplitudePassByPass) {
    UiMotionExtensions::AnimateBounceLoops(Transform(), 0.3f, 0.1f, 0.1f, 3);
    float highest[3] = {};
    for (int pass = 0; pass < 3; ++pass) {
        // Each window is 24 frames, or 0.4 s, and keeps the largest scale seen in it. The first
        // pass doesn't rise above 1, and the next two peak 0.1 higher each time, at 1.1 and 1.2.
        for (int frame = 0; frame < 24; ++frame) {
            Frame();
            highest[pass] = std::max(highest[pass], Transform().LocalScale().x);
        }
    }
    EXPECT_NEAR(highest[0], 1.0f, 1e-3f);
    EXPECT_NEAR(highest[1], 1.1f, 5e-3f);
    EXPECT_NEAR(highest[2], 1.2f, 5e-3f);
}

TEST_F(UiMotionTest, TryKillStopsAHeldTweenWhereItIsAndClearsTheHandle) {
    auto& rect = *group->GetComponent<engine::RectTransform>();
    engine::Tween held = RectTransformTweenExtensions::AnimateMoveAnchoredPosition(
        rect, rect.AnchoredPosition() + engine::Vector2{200, 0}, 1.0f);
    Seconds(0.5);
    EXPECT_TRUE(UiMotionExtensions::TryKill(held));
    EXPECT_EQ(held, engine::Tween{});
    const engine::Vector2 stopped = rect.AnchoredPosition();
    // Goes past the 1 s the tween would have needed, so one still alive would have moved the rect
    // on. The handle was reset by the first kill, which is why the second returns false.
    Seconds(0.6);
    EXPECT_EQ(rect.AnchoredPosition(), stopped);
    EXPECT_FALSE(UiMotionExtensions::TryKill(held));
}

} // namespace
} // namespace quillora
