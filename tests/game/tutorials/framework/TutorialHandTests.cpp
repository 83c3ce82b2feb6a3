/*
 * Checks when a tutorial hand starts its animation and which show wins if several are asked for. A
 * test passes parameters to Show, lets RunSeconds drive the frame loop, and reads the marks that
 * ShowImpl recorded, so the vector holds the shows that really started, in order. Time is advanced
 * in fixed steps of a sixtieth of a second, not by waiting.
 */
#include <gtest/gtest.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorials/framework/Tutorial.h"

namespace stowly {
namespace {

struct HandParams : Tutorial::BaseParams {
    int mark = 0;
};

// A hand that records which show started its animation.
class RecordingHand final : public TutorialOf<HandParams> {
public:
    std::vector<int> shown;

protected:
    // Reads the parameters current when the animation starts, so a replaced show would leave its
    // own mark only if it had still fired.
    void ShowImpl() override { shown.push_back(CurrentParams()->mark); }
};

std::shared_ptr<HandParams> Params(int mark, float delay) {
    auto params = std::make_shared<HandParams>();
    params->mark = mark;
    params->Delay = delay;
    return params;
}

class TutorialHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &engine::Scenes::Create("Hands");
        hand = &scene->CreateObject("Hand").AddComponent<RecordingHand>();
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    void RunSeconds(double seconds) {
        // Rounding in the running sum can add a frame, so the tests keep well away from the exact
        // end of a delay.
        for (double t = 0; t < seconds; t += Frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    static constexpr double Frame = 1.0 / 60.0;
    engine::Scene* scene = nullptr;
    RecordingHand* hand = nullptr;
};

TEST_F(TutorialHandTest, ShowsAtOnceWithoutDelayAndAfterItsDelayOtherwise) {
    hand->Show(Params(1, 0.0f));
    EXPECT_EQ(hand->shown, std::vector<int>{1});
    EXPECT_TRUE(hand->GetSceneObject().ActiveSelf());

    hand->Show(Params(2, 0.5f));
    EXPECT_FALSE(hand->GetSceneObject().ActiveSelf()) << "a new show first hides the hand";
    RunSeconds(0.3);
    EXPECT_EQ(hand->shown.size(), 1u);
    RunSeconds(0.4);
    EXPECT_EQ(hand->shown, (std::vector<int>{1, 2}));
    EXPECT_TRUE(hand->GetSceneObject().ActiveSelf());
}

TEST_F(TutorialHandTest, ASecondShowOrAHideBeforeTheDelayCancelsTheFirst) {
    hand->Show(Params(1, 0.5f));
    RunSeconds(0.2);
    hand->Show(Params(2, 0.5f));
    // At 1.2 s in total both deadlines, 0.5 s and 0.7 s, are past, so a lone 2 proves the first
    // was cancelled.
    RunSeconds(1.0);
    EXPECT_EQ(hand->shown, std::vector<int>{2});

    hand->Show(Params(3, 0.5f));
    hand->Hide();
    RunSeconds(1.0);
    EXPECT_EQ(hand->shown, std::vector<int>{2});
    EXPECT_EQ(hand->CurrentParams(), nullptr);
}

TEST_F(TutorialHandTest, NullParametersAreIgnored) {
    hand->Show(Params(1, 0.0f));
    hand->Show(nullptr);
    EXPECT_EQ(hand->CurrentParams()->mark, 1);
}

} // namespace
} // namespace stowly
