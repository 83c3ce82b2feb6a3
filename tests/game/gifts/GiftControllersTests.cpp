/*
 * Drives a gift box view through fills, blinks and openings, and checks what its controller, its
 * box and its percent text show afterwards. The view is built for each test from a scene file held
 * in a string, so the types it names must be registered first. Time moves only when a test runs
 * frames, and the tests themselves raise the animation events that a clip would send. The pointers
 * kept by the fixture belong to the scene and are valid until it is unloaded.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEvent.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/gifts/GiftBox.h"
#include "game/gifts/GiftBoxController.h"

namespace stowly {
namespace {

constexpr double Frame = 1.0 / 60.0;

/// A box view as a scene file writes it: a controller with its percent text, a hidden holder and a box without
/// renderer or animator, so that only the controller's and the box's own rules are at work.
constexpr const char* BoxViewFile = R"({
    "name": "GiftView",
    "components": [{"type": "GiftBoxController", "_progressView": "Percent:Text", "_giftBox": "Box:GiftBox",
                    "_giftHolder": "Holder"}],
    "children": [
        {"name": "Percent", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Box", "components": [{"type": "GiftBox"}]},
        {"name": "Holder", "active": false}
    ]
})";

class GiftControllersTest : public ::testing::Test {
protected:
    // Runs once before the tests of this suite. The scene builder finds component types by their
    // registered names, so the registrations must come before the first SetUp builds the view.
    static void SetUpTestSuite() {
        engine::SceneRuntime::Install();
        engine::RegisterCanvasTypes();
        engine::Types::Register<GiftBox>("GiftBox");
        engine::Types::Register<BaseGiftController>("BaseGiftController");
        engine::Types::Register<GiftBoxController>("GiftBoxController");
        // An empty host: the completion feedback asks it for an optional haptic service.
        vantor::AppHost::CreateDefault()->Build()->RunAsync({});
    }
    void SetUp() override {
        scene = &engine::Scenes::Create("Gifts");
        engine::Scenes::SetActive(*scene);
        const auto file = engine::ContentFile::Parse("templates/GiftView.json", BoxViewFile);
        engine::SceneObject& root = engine::SceneBuilder::BuildTemplate(file, nullptr);
        controller = root.GetComponent<GiftBoxController>();
        text = root.Find("Percent")->GetComponent<engine::Text>();
        box = root.Find("Box")->GetComponent<GiftBox>();
        ASSERT_NE(controller, nullptr);
    }
    // The extra frame after the unload lets work that waits for a frame finish before the next
    // test creates its own scene.
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    // Runs whole frames until the time is covered, rounding up: 0.05 s takes at least three frames
    // of 1/60 s. Tests therefore leave some slack around exact moments.
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds; t += Frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    engine::Scene* scene = nullptr;
    engine::Text* text = nullptr;
    GiftBox* box = nullptr;
    GiftBoxController* controller = nullptr;
};

// The text drops the fraction, so 0.335 shows 33% and 0.999 shows 99%: 100% appears only for a
// whole gift. The box still gets the exact progress.
TEST_F(GiftControllersTest, ThePercentTextTruncatesAndTheBoxFillsWithTheProgress) {
    struct Case {
        float progress;
        const char* text;
    };
    for (const Case& c : {Case{0.335f, "33%"}, Case{1.0f, "100%"}, Case{0.0f, "0%"}, Case{0.999f, "99%"}}) {
        controller->SetProgress(c.progress);
        EXPECT_EQ(text->GetText(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(box->Progress(), c.progress);
    }
}

TEST_F(GiftControllersTest, AFullFillCompletesOnceAndAPartialOneNever) {
    int calls = 0;
    controller->SetProgressWithAnimation(0.9f, 0.0f, 0.2f, [&calls] { ++calls; });
    RunSeconds(0.7);
    // The callback belongs to the fill and runs for a partial one too. What a partial fill leaves
    // out is the box's completion.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(controller->Progress(), 0.9f, 1e-4f);
    EXPECT_FALSE(box->IsFilled()) << "a partial fill plays no completion";

    controller->SetProgressWithAnimation(1.2f, 0.1f, 0.2f, [&calls] { ++calls; });
    RunSeconds(0.05);
    // The first fill left the progress at 0.9, so finding 0.9 again after 0.05 s shows that the
    // second one has not begun to move.
    EXPECT_NEAR(controller->Progress(), 0.9f, 1e-4f) << "the fill waits out its delay";
    RunSeconds(1.0);
    EXPECT_EQ(calls, 2);
    // The requested target was 1.2.
    EXPECT_FLOAT_EQ(controller->Progress(), 1.0f) << "the target is clamped to a whole gift";
    EXPECT_TRUE(box->IsFilled()) << "the completion fills the box";
}

TEST_F(GiftControllersTest, TheBlinkPeaksAtHalfItsDurationAndEndsDark) {
    controller->ShowGiftBlinkFx(0.3f, 0.0f);
    RunSeconds(0.15);
    // Half of 0.3 s is 0.15 s. The tolerance is there because a frame need not land exactly on the
    // peak.
    EXPECT_NEAR(box->OverlayIntensity(), 1.0f, 0.05f);
    RunSeconds(0.2);
    // By now 0.35 s have passed, longer than the blink, so the intensity has settled at exactly
    // zero.
    EXPECT_FLOAT_EQ(box->OverlayIntensity(), 0.0f);
}

TEST_F(GiftControllersTest, TheOpenCallbacksRunOnceEachAndTheTriggerFollowsTheJump) {
    int vfx = 0;
    int opened = 0;
    // The box counts as filled as soon as the opening starts, before an event arrives.
    box->PlayOpen(false, [&vfx] { ++vfx; }, [&opened] { ++opened; });
    EXPECT_TRUE(box->IsFilled());
    // Each known event comes twice to show that its callback is used up by the first, and an
    // unknown name must change nothing.
    for (const char* name : {"DoOpenVfx", "DoOpenVfx", "DoOpenCallback", "DoOpenCallback", "Other"}) {
        engine::AnimationEvent event;
        event.functionName = name;
        box->HandleAnimationEvent(event);
    }
    EXPECT_EQ(vfx, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(GiftControllersTest, OpeningTheBoxViewShowsTheGiftAndCallsBackAtTheClipsEnd) {
    int done = 0;
    controller->OpenGiftBoxWithAnimation([&done] { ++done; });
    EXPECT_EQ(done, 0) << "the box waits for its clip's end";
    box->DoOpenVfx();
    box->DoOpenCallback();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(box->Visible());
    // A second end event finds no callback left to run.
    box->DoOpenCallback();
    EXPECT_EQ(done, 1);
}

TEST_F(GiftControllersTest, TheFillRangeFollowsTheBoxPoseInItsParent) {
    box->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    box->GetTransform().SetLocalScale({0.001f, 2.0f, 0.001f});
    controller->GetTransform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    EXPECT_FLOAT_EQ(box->GetMinWorldPoint().y, 12.0f);
    EXPECT_FLOAT_EQ(box->GetMinWorldPoint().x, 1.0f - 0.25f);
    EXPECT_FLOAT_EQ(box->GetMaxWorldPoint().z, 3.0f + 0.25f);
}

} // namespace
} // namespace stowly
