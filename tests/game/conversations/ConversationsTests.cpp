/*
 * Plays conversations through a controller and bubble built from an inline template, and checks
 * when messages change, when the conversation counts as over and where a speaker's bubble stands.
 * A routine started on a separate runner shows the messages, SkipMessage plays the part of the
 * player's tap, and frames are stepped by hand in between. The bindings are checked apart from
 * playback, and the viewport clamp is checked as plain arithmetic without a scene.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/async/Routines.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/conversations/ConversationBindings.h"
#include "game/conversations/ConversationMessageView.h"
#include "game/conversations/ConversationsController.h"
#include "game/records/RecordTypes.h"
#include "game/records/conversations/Conversation.h"

namespace stowly::home {
namespace {

// Sixty steps make a second, so a run of 600 frames is 10 s of waiting.
constexpr double Frame = 1.0 / 60.0;

/// A controller over the whole surface with its bubble, as the city's introduction writes it.
constexpr const char* ControllerFile = R"({
    "name": "Conversations",
    "components": [{"type": "RectTransform", "_sizeDelta": [1080, 1920]},
                   {"type": "ConversationsController", "_messageView": "Bubble:ConversationMessageView",
                    "MessageDefaultAnchoredPosition": [0, 300]}],
    "children": [
        {"name": "Bubble",
         "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                        {"type": "ConversationMessageView", "_rootCanvasGroup": "Bubble:CanvasGroup",
                         "_content": "Bubble/Body:RectTransform", "_tail": "Bubble/Tail:RectTransform"}],
         "children": [
             {"name": "Body", "components": [{"type": "RectTransform", "_sizeDelta": [400, 200]}]},
             {"name": "Tail", "components": [{"type": "RectTransform"}]}
         ]}
    ]
})";

// The shift is what must be added to bring the body back inside. At x -400 the left edge is at
// -600, 60 past -540, so the answer is 60; at 500 the right edge is at 700, so it is -160. At 340
// the right edge touches 540 exactly and nothing moves.
TEST(ConversationMessageViewShift, TheBodySlidesBackInsideTheViewport) {
    struct Case {
        float x;
        float expected;
    };
    // Viewport from -540 to 540, body from -200 to 200.
    for (const Case& c : {Case{-400.0f, 60.0f}, Case{0.0f, 0.0f}, Case{500.0f, -160.0f}, Case{340.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(ConversationMessageView::ClampShift(c.x, -200.0f, 200.0f, -540.0f, 540.0f), c.expected) << c.x;
    }
}

class ConversationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRuntime::Install();
        // The template names its components by string, so the canvas types and both conversation
        // types are registered before it is built.
        engine::RegisterCanvasTypes();
        engine::Types::Register<ConversationsController>("ConversationsController");
        engine::Types::Register<ConversationMessageView>("ConversationMessageView");
        RegisterRecordTypes();
        engine::Time::SetTimeScale(1.0f);
        scene = &engine::Scenes::Create("Conversations");
        engine::Scenes::SetActive(*scene);
        // The routine runs on its own object because the controller's object is switched off at
        // the end of a conversation while the routine still has work to finish.
        runner = &scene->CreateObject("Runner").AddComponent<engine::RectTransform>();
        const auto file = engine::ContentFile::Parse("templates/Conversations.json", ControllerFile);
        engine::SceneObject& root = engine::SceneBuilder::BuildTemplate(file, nullptr);
        controller = root.GetComponent<ConversationsController>();
        view = root.Find("Bubble")->GetComponent<ConversationMessageView>();
        ASSERT_NE(controller, nullptr);
        controller->Initialize(nullptr, nullptr);
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        // One more frame follows the unload, so that teardown work left to the frame loop is done
        // before the next test creates its scene.
        Run(1);
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    engine::Scene* scene = nullptr;
    engine::Component* runner = nullptr;
    ConversationsController* controller = nullptr;
    ConversationMessageView* view = nullptr;
};

TEST_F(ConversationsTest, EachMessageStaysUntilTappedAndTheConversationEndsAfterTheLast) {
    const Conversation conversation(
        "intro", {Message(MessageSource::None, "intro.hello"), Message(MessageSource::Player, "intro.order")});
    engine::Routines::Start(*runner, controller->ShowConversation(conversation, nullptr));
    // Start runs the routine up to its first wait, so the first message is already placed before a
    // frame has passed.
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_TRUE(controller->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view->GetRectTransform().AnchoredPosition(), engine::Vector2(0, 300));
    Run(600); // no auto-hide: the message waits for the player
    EXPECT_TRUE(view->IsVisible());

    controller->SkipMessage();
    // Two frames are enough to take the tap and bring up the second message, so the view is
    // visible again here.
    Run(2);
    EXPECT_TRUE(view->IsVisible());
    controller->SkipMessage();
    Run(2);
    // After the last tap the object goes inactive first, and IsPlaying stays true for a few more
    // frames. Code that waits for the end should ask IsPlaying, not whether the object is active.
    EXPECT_FALSE(controller->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(controller->IsPlaying());
    Run(10);
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(ConversationsTest, ATapWhileNothingPlaysChangesNothing) {
    controller->SkipMessage();
    EXPECT_FALSE(controller->IsPlaying());
    // The tap must also not be kept for later or bring up an empty bubble.
    EXPECT_FALSE(view->IsOnScreen());
}

TEST_F(ConversationsTest, ASpeakerThatIsUnboundOrGoneStandsAtTheDefaultPosition) {
    ConversationBindings bindings;
    // Without a controller there is no default position to ask for, so the answer is the zero
    // vector.
    EXPECT_EQ(bindings.GetMessageSourceAnchoredPosition(MessageSource::Player), engine::Vector2());
    bindings.AttachConversationsController(*controller);
    EXPECT_TRUE(bindings.IsAttached());
    engine::SceneObject& speaker = scene->CreateObject("Speaker");
    bindings.BindMessageSource(MessageSource::Player, speaker.GetTransform());
    engine::SceneObject::Destroy(speaker);
    // The destroyed speaker is still bound. After this frame the binding has to notice that its
    // transform is gone and fall back to the controller's default of (0, 300).
    Run(1);
    EXPECT_EQ(bindings.GetMessageSourceAnchoredPosition(MessageSource::Player), engine::Vector2(0, 300));
    EXPECT_EQ(bindings.GetMessageSourceAnchoredPosition(MessageSource::None), engine::Vector2(0, 300));
    bindings.Dispose();
    EXPECT_FALSE(bindings.IsAttached());
}

} // namespace
} // namespace stowly::home
