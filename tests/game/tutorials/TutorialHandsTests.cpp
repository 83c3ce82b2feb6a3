/*
 * Times the two pointing hands against fixed targets, one 0.01 s frame at a time, with no level
 * around them. Each test builds one hand object, shows it with fixed parameters and calls RunTo
 * with rising times, all counted from that show. What it samples on the way, the pressed state,
 * position or opacity, must fit the loop the hand repeats.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/SlideTutorial.h"

namespace stowly {
namespace {

constexpr double Tick = 0.01; // seconds of real time per frame

class TutorialHandsTest : public ::testing::Test {
protected:
    void SetUp() override { scene = &engine::Scenes::Create("Hands"); }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Tick, false);
    }
    /// Runs frames until `seconds` have passed since the show.
    void RunTo(double seconds) {
        // Half a tick of tolerance absorbs the rounding of repeated additions of 0.01. RunTo(0.05)
        // runs five frames, and RunTo(0.2) after it fifteen more.
        while (elapsed + Tick / 2 < seconds) {
            engine::FrameLoop::RunFrame(Tick, false);
            elapsed += Tick;
        }
    }

    engine::Scene* scene = nullptr;
    double elapsed = 0.0;
};

struct FixedPoint final : ClickTutorialParams {
    bool IsTrackingEnabled() const override { return false; }
    engine::Vector3 GetPosition() override { return {40, 60, 0}; }
};

struct FixedSlide final : SlideTutorialParams {
    engine::Vector3 GetFromPoint() override { return {0, 0, 0}; }
    engine::Vector3 GetToPoint() override { return {300, 0, 0}; }
};

TEST_F(TutorialHandsTest, AHandWithTwoClicksPressesTwiceThenRestsAndRepeats) {
    engine::SceneObject& object = scene->CreateObject("Hand");
    object.AddComponent<engine::RectTransform>();
    ClickTutorial& hand = object.AddComponent<ClickTutorial>();
    auto params = std::make_shared<FixedPoint>();
    params->ClicksCount = 2;
    hand.Show(params);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(hand.HandTransform()->AnchoredPosition().x, 40.0f);

    // Each press: 0.1 s down, held 0.2 s, 0.1 s up; then a 1 s rest; 1.8 s a round.
    const struct {
        double at;
        bool pressed;
    } timeline[] = {{0.05, false}, {0.2, true}, {0.35, false}, {0.6, true}, {0.75, false},
                    {1.5, false},  {2.0, true}, {2.15, false}, {2.4, true}};
    // The holds fall at 0.1 to 0.3 s and 0.5 to 0.7 s, so 0.2 and 0.6 read pressed. One round
    // later, 2.0 and 2.4 are the same moments plus 1.8 s.
    for (const auto& moment : timeline) {
        RunTo(moment.at);
        EXPECT_EQ(hand.IsPressed(), moment.pressed) << "at " << moment.at << " s";
    }
    hand.Hide();
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(TutorialHandsTest, ASlideOf300UnitsGlidesHalfASecondBetweenItsFadesThenPauses) {
    engine::SceneObject& object = scene->CreateObject("Slide");
    object.AddComponent<engine::RectTransform>();
    engine::Image& image = object.AddComponent<engine::Image>();
    SlideTutorial& slide = object.AddComponent<SlideTutorial>();
    slide.Show(std::make_shared<FixedSlide>());
    const engine::Transform& hand = object.GetTransform();

    RunTo(0.1);
    EXPECT_NEAR(image.GetColor().a, 0.75f, 0.06f); // halfway through the fade, default ease
    EXPECT_NEAR(hand.LocalPosition().x, 0.0f, 1e-3f);
    RunTo(0.45); // halfway through the glide, eased out
    // Both halfway checks expect 0.75, which is 1 - (1 - 0.5)^2. Here that is 225 units; one frame
    // later the glide would be at 0.52 and the hand at about 231, outside the tolerance of 3.
    EXPECT_NEAR(hand.LocalPosition().x, 300.0f * 0.75f, 3.0f);
    RunTo(0.7);
    EXPECT_NEAR(hand.LocalPosition().x, 300.0f, 1e-3f);
    RunTo(0.9);
    EXPECT_NEAR(image.GetColor().a, 0.0f, 1e-3f);
    // The fade-out is over by 0.9 s; the next round begins late enough to read zero here, yet is
    // well into its fade-in by 3.0 s.
    RunTo(2.8); // still pausing
    EXPECT_NEAR(image.GetColor().a, 0.0f, 1e-3f);
    RunTo(3.0);
    EXPECT_GT(image.GetColor().a, 0.3f);

    slide.SetHandVisibility(false);
    EXPECT_FALSE(slide.HandVisible());
    slide.SetHandVisibility(true);
    EXPECT_TRUE(slide.HandVisible());
}

} // namespace
} // namespace stowly
