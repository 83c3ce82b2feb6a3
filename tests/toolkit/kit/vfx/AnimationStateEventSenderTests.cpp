/*
 * Checks when an animation state behaviour sends its event in each of its modes: after a delay, on
 * entering and on leaving a state. CountingSender replaces the sending with a counter, and
 * SenderTest calls the enter, update and exit callbacks by hand, so no animation has to play.
 * Delays advance only through Play, which steps a frame before each update.
 */
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "toolkit/kit/KitFixture.h"
#include "toolkit/vfx/AnimationStateEventSender.h"

namespace quillora {
namespace {

class CountingSender final : public AnimationStateEventSender {
public:
    using AnimationStateEventSender::AnimationStateEventSender;
    int sent = 0;

protected:
    void Send() override { ++sent; }
};

// Drives the behaviour's callbacks as the animator would, a frame of 1/60 s at a time.
class SenderTest : public testing::KitTest {
protected:
    void Enter(CountingSender& sender) { sender.OnStateEnter(animator(), state, 0); }
    void Exit(CountingSender& sender) { sender.OnStateExit(animator(), state, 0); }
    void Play(CountingSender& sender, double seconds) {
        // The small margin absorbs rounding in the summed time, so that 0.1 s gives six frames and
        // not a seventh.
        for (double t = 0.0; t < seconds - 1e-9; t += testing::FrameSeconds) {
            Step();
            sender.OnStateUpdate(animator(), state, 0);
        }
    }
    engine::Animator& animator() { return *object.GetComponent<engine::Animator>(); }

    // Built by the member initialiser, which works because the base class and its scene are
    // constructed before this member.
    engine::SceneObject& object = [this]() -> engine::SceneObject& {
        engine::SceneObject& created = scene.CreateObject("Animated");
        created.AddComponent<engine::Animator>();
        return created;
    }();
    // The two-second length is what negative and overlong delays are measured against.
    engine::AnimatorStateInfo state{.length = 2.0f};
};

TEST_F(SenderTest, NegativeDelayCountsFromTheEndOfTheState) {
    // Due at 2.0 - 0.5 = 1.5 s: 1.45 s of play falls short of it and a further 0.1 s passes it.
    // The last second shows that the event is not repeated.
    CountingSender sender(AnimationStateEventSender::Mode::AfterDelay, -0.5f);
    Enter(sender);
    Play(sender, 1.45);
    EXPECT_EQ(sender.sent, 0);
    Play(sender, 0.1);
    EXPECT_EQ(sender.sent, 1);
    Play(sender, 1.0);
    EXPECT_EQ(sender.sent, 1);
}

TEST_F(SenderTest, ADelayLongerThanTheStateFiresAfterTheStateLength) {
    // The delay is cut down to the state's length, so the event is due at 2 s, between the checks
    // at 1.95 s and 2.05 s.
    CountingSender sender(AnimationStateEventSender::Mode::AfterDelay, 5.0f);
    Enter(sender);
    Play(sender, 1.95);
    EXPECT_EQ(sender.sent, 0);
    Play(sender, 0.1);
    EXPECT_EQ(sender.sent, 1);
}

TEST_F(SenderTest, AStateLeftBeforeItsDelayStartsTheDelayAfreshOnTheNextEntry) {
    CountingSender sender(AnimationStateEventSender::Mode::AfterDelay, 1.0f);
    Enter(sender);
    Play(sender, 0.9);
    Exit(sender);
    EXPECT_EQ(sender.sent, 0);
    Enter(sender);
    Play(sender, 0.5); // a leftover timer would have fired 0.1 s in
    EXPECT_EQ(sender.sent, 0);
    // Brings the second visit to 1.05 s, just past the full delay counted from the new entry.
    Play(sender, 0.55);
    EXPECT_EQ(sender.sent, 1);
}

TEST_F(SenderTest, EnterAndExitModesFireOncePerPass) {
    CountingSender onEnter(AnimationStateEventSender::Mode::OnEnter, 0.0f);
    CountingSender onExit(AnimationStateEventSender::Mode::OnExit, 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
        Enter(onEnter);
        Enter(onExit);
        Exit(onEnter);
        Exit(onExit);
        // A second exit without an entry between must not count; otherwise the two passes would
        // give four events.
        Exit(onExit);
    }
    EXPECT_EQ(onEnter.sent, 2);
    EXPECT_EQ(onExit.sent, 2);
}

TEST_F(SenderTest, ExitInsideASubStateMachineWaitsUntilItIsLeft) {
    CountingSender sender(AnimationStateEventSender::Mode::OnExit, 0.0f);
    Enter(sender);
    // Entering the sub-state machine makes the sender hold back the exit event until
    // OnStateMachineExit.
    sender.OnStateMachineEnter(animator(), 0);
    Exit(sender);
    EXPECT_EQ(sender.sent, 0);
    sender.OnStateMachineExit(animator(), 0);
    EXPECT_EQ(sender.sent, 1);
    // The event of this pass has been sent, so SendInternal does nothing more, while ForceSend
    // sends regardless.
    sender.SendInternal();
    EXPECT_EQ(sender.sent, 1);
    sender.ForceSend();
    EXPECT_EQ(sender.sent, 2);
}

} // namespace
} // namespace quillora
