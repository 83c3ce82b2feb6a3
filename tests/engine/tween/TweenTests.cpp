/*
 * Tests the tween core on plain values, without a scene: easing curves, delays, loops, sequences,
 * ids, kills, pausing and the record pool. FloatTarget turns a float into something a tween can
 * read and write, while an Owner decides how long the tween may live. Tests advance the game by
 * whole frames and compare the value with one computed by hand, mostly with a linear ease so that
 * value and time stay proportional. Time scale and pool are global, so state set by one test can
 * reach the next one in the same process.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr float Tolerance = 1e-3f;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::RunFrame(Frame, false);
    }
}

// Runs whole frames until `seconds` of game time passed (frames are 1/60 s).
void RunSeconds(double seconds) {
    // The quotient may come out slightly below a whole number, and plain truncation would then
    // drop a frame. 0.25 s gives 15 frames.
    RunFrames(static_cast<int>(std::lround(seconds / Frame)));
}

struct Owner : Object {};

// The getter and setter capture `this`, so a target must stay at its address for as long as its
// tween can still be stepped.
struct FloatTarget {
    float value = 0.0f;
    Tween To(const Owner& owner, float end, float duration) {
        return Tweens::To(owner, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetMainThread();
        // The time scale outlives a test, and one test below leaves it at zero, which would freeze
        // the scaled tweens of those after it.
        Time::SetTimeScale(1.0f);
    }
    // There is no TearDown: tweens still running at the end of a test go when their owner is
    // destroyed with the fixture, before another frame can step them.
    Owner owner;
    FloatTarget target;
};

struct EaseSample {
    Ease ease;
    float at;
    float expected;
};

TEST(EasingTest, CurvesGiveKnownValues) {
    // Unset must behave as OutQuad, hence the same 0.75 for both. InOutCubic at a quarter is 4 *
    // 0.25^3 = 0.0625, and OutBack at one half is already past 1 because that curve overshoots
    // before it settles.
    const EaseSample samples[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 1.0f, 1.0f},     {Ease::OutBounce, 1.0f, 1.0f},      {Ease::InBack, 0.0f, 0.0f},
        {Ease::OutElastic, 1.0f, 1.0f}, {Ease::InExpo, 0.0f, 0.0f},         {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const EaseSample& sample : samples) {
        EXPECT_NEAR(Easing::Evaluate(sample.ease, sample.at), sample.expected, 1e-5f) << Easing::Name(sample.ease);
    }
    EXPECT_EQ(Easing::FromName("InOutBounce"), Ease::InOutBounce);
    EXPECT_EQ(Easing::FromNumber(27), Ease::OutBack);
    EXPECT_FALSE(Easing::FromName("Bouncy").has_value());
    EXPECT_FALSE(Easing::FromNumber(32).has_value());
}

TEST_F(TweenTest, LinearTweenReachesKnownValuesAndCompletes) {
    int completed = 0;
    int killed = 0;
    target.To(owner, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    RunSeconds(0.5);
    EXPECT_NEAR(target.value, 5.0f, Tolerance);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(target.value, 10.0f);
    EXPECT_EQ(completed, 1);
    // OnKill also runs when a tween ends by completing, after no explicit kill at all.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    bool started = false;
    target.To(owner, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    RunSeconds(0.25);
    EXPECT_FALSE(started);
    target.value = 6.0f; // moved during the delay: the tween must start from here
    // One second has now passed, 0.5 of it after the delay: 6 + (10 - 6) * 0.5 = 8. A start value
    // read at creation would have given 5.
    RunSeconds(0.25 + 0.5);
    EXPECT_TRUE(started);
    EXPECT_NEAR(target.value, 8.0f, 0.02f);
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheirLastPassEnds) {
    FloatTarget odd;
    target.To(owner, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    odd.To(owner, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    // At 0.75 s both are halfway through their second pass, running back from 1 to 0. Two passes
    // end at 0 and three end at 1, so an even count finishes where it began.
    RunSeconds(0.75);
    EXPECT_NEAR(target.value, 0.5f, 0.02f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(target.value, 0.0f);
    EXPECT_FLOAT_EQ(odd.value, 1.0f);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
    FloatTarget a;
    FloatTarget b;
    FloatTarget c;
    std::vector<std::string> calls;
    Sequence sequence = Tweens::CreateSequence(owner);
    // Before the prepend, a runs 0 to 1 and b joins it at 0; the interval ends at 1.5, where the
    // callback sits, and c is inserted at 2. PrependInterval moves everything by 0.5: a 0.5 to
    // 1.5, b 0.5 to 1, callback at 2, c 2.5 to 3.5. Calling it earlier in the chain would not
    // shift what is placed after it by absolute time.
    sequence.Append(a.To(owner, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(b.To(owner, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("after interval"); })
        .Insert(2.0f, c.To(owner, 1.0f, 1.0f).SetEase(Ease::Linear))
        .PrependInterval(0.5f)
        .OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    RunSeconds(1.0); // a at 0.5, b done
    EXPECT_NEAR(a.value, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_TRUE(calls.empty());
    RunSeconds(1.1); // 2.1: the callback at 2.0 fired, c not yet begun
    EXPECT_EQ(calls, std::vector<std::string>{"after interval"});
    EXPECT_FLOAT_EQ(c.value, 0.0f);
    RunSeconds(1.0); // 3.1
    // c began at 2.5, so at 3.1 it is 0.6 of the way.
    EXPECT_NEAR(c.value, 0.6f, 0.02f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(c.value, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"after interval", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, NestedSequenceWithEaseAndRestartLoops) {
    FloatTarget inner;
    int passes = 0;
    Sequence child = Tweens::CreateSequence(owner);
    child.Append(inner.To(owner, 1.0f, 1.0f).SetEase(Ease::Linear));
    Sequence outer = Tweens::CreateSequence(owner);
    // The outer ease bends the time its children see, once per pass: halfway through a pass InQuad
    // gives 0.25, so inner stands at 0.25 both at 0.5 s and at 1.5 s. Easing over both passes as a
    // whole would give 0.125 at 0.5 s.
    outer.AppendCallback([&] { ++passes; }).Append(child).SetLoops(2).SetEase(Ease::InQuad);
    RunSeconds(0.5);
    EXPECT_NEAR(inner.value, 0.25f, 0.02f);
    RunSeconds(1.0); // second pass, halfway
    EXPECT_EQ(passes, 2);
    EXPECT_NEAR(inner.value, 0.25f, 0.02f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(inner.value, 1.0f);
    // The nested sequence and its tween must be released along with the outer one.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByIdAndByTargetStopWhereTheyAre) {
    Owner other;
    FloatTarget second;
    target.To(owner, 1.0f, 1.0f).SetId("door");
    second.To(other, 1.0f, 1.0f).SetId(&other);
    Tween kept = target.To(other, 1.0f, 1.0f);
    RunSeconds(0.5);
    EXPECT_EQ(Tweens::Kill("door"), 1);
    EXPECT_EQ(Tweens::Kill("door"), 0);
    const float stopped = second.value;
    // The id is the address of `other`, yet `kept`, which `other` owns but which has no id, is not
    // matched: the result is 1. The second argument finishes the tween first, so its value jumps
    // to the end instead of staying at `stopped`.
    EXPECT_EQ(Tweens::Kill(TweenId(&other), true), 1);
    EXPECT_FLOAT_EQ(second.value, 1.0f);
    EXPECT_NE(stopped, 1.0f);
    // `second` has the same owner but is already gone, so only `kept` is counted.
    EXPECT_EQ(Tweens::KillTarget(other), 1);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, OwnerDeathKillsSilently) {
    auto dying = std::make_unique<Owner>();
    int callbacks = 0;
    Tween tween = target.To(*dying, 1.0f, 1.0f).OnUpdate([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Tween delayed = Tweens::Delay(*dying, 0.1f, [&] { ++callbacks; });
    RunFrames(1);
    // The one frame has already counted an update, so the test compares with this number rather
    // than with zero.
    const int before = callbacks;
    const float value = target.value;
    dying.reset();
    // The handle reports inactive as soon as the owner is gone, with no frame in between. OnKill
    // stays silent here, unlike after a normal end, and the pending delay never fires.
    EXPECT_FALSE(tween.IsActive());
    RunSeconds(1.0);
    EXPECT_EQ(callbacks, before);
    EXPECT_FLOAT_EQ(target.value, value);
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillOrCompleteFromInsideOwnCallbacksIsSafe) {
    Tween self;
    int updates = 0;
    int kills = 0;
    // The callback captures the handle by reference, so `self` has to be declared before the tween
    // is made and is filled in by the time a frame runs. The third update comes after 0.05 s, so a
    // final value of 1 can only come from Complete.
    self = target.To(owner, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 3) {
            self.Complete();
        }
    });
    self.OnKill([&] { ++kills; });
    FloatTarget other;
    Tween killer;
    // Complete calls this callback, which kills the tween that is already ending; the value must
    // still arrive at its end.
    killer = other.To(owner, 1.0f, 1.0f).OnComplete([&] { killer.Kill(); });
    killer.Complete();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(target.value, 1.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(other.value, 1.0f);
    // The freed records are reused without confusing the stale handles.
    Tween fresh = target.To(owner, 0.0f, 1.0f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, UnscaledTweensAndDelaysRunAtTimeScaleZero) {
    FloatTarget scaled;
    bool realCall = false;
    bool scaledCall = false;
    target.To(owner, 1.0f, 0.5f).SetUnscaled(true);
    scaled.To(owner, 1.0f, 0.5f);
    Tweens::Delay(owner, 0.25f, [&] { realCall = true; }, true);
    Tweens::Delay(owner, 0.25f, [&] { scaledCall = true; });
    // Set after the tweens exist, so the scale has to be read as frames run, not when a tween is
    // made.
    Time::SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(target.value, 1.0f);
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(scaledCall);
}

TEST_F(TweenTest, DelayOfZeroRunsAtOnceAndPauseHoldsTime) {
    bool ran = false;
    // With nothing to wait for, the callback runs inside the call and the handle that comes back
    // is already inactive.
    EXPECT_FALSE(Tweens::Delay(owner, 0.0f, [&] { ran = true; }).IsActive());
    EXPECT_TRUE(ran);
    Tween tween = target.To(owner, 1.0f, 1.0f).SetEase(Ease::Linear).SetId(7);
    RunSeconds(0.25);
    EXPECT_EQ(Tweens::Pause(7), 1);
    EXPECT_FALSE(tween.IsPlaying());
    RunSeconds(1.0);
    EXPECT_NEAR(target.value, 0.25f, 0.02f);
    tween.Play();
    // The paused second does not count: 0.25 + 0.5 = 0.75.
    RunSeconds(0.5);
    EXPECT_NEAR(target.value, 0.75f, 0.02f);
}

TEST_F(TweenTest, ChangeEndValueRestartsFromTheCurrentValue) {
    Tween tween = target.To(owner, 10.0f, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // The tween is at 5 and gets its full second again towards 0, hence 2.5 after another half
    // second. Had the elapsed time been kept, it would have reached 0 by then.
    tween.ChangeEndValue(0.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(target.value, 2.5f, 0.1f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(target.value, 0.0f);
}

TEST_F(TweenTest, QuaternionTurnsTheShortWay) {
    Quaternion rotation;
    // 350 degrees about Y written the long way round is -10 degrees: halfway must be -5, not 175.
    const float half = 350.0f * 3.14159265f / 360.0f;
    // The w part, cos(175 degrees), is negative, so this end lies on the opposite side from the
    // identity start although it is a turn of just 10 degrees.
    const Quaternion end(0.0f, std::sin(half), 0.0f, std::cos(half));
    Tweens::To(
        owner, [&] { return rotation; }, [&](const Quaternion& q) { rotation = q; }, end, 1.0f)
        .SetEase(Ease::Linear);
    RunSeconds(0.5);
    // Twice atan2(y, w) gives back the turn about Y; the check looks at its size and not its
    // direction.
    const float angle = 2.0f * std::atan2(rotation.y, rotation.w) * 180.0f / 3.14159265f;
    EXPECT_NEAR(std::abs(angle), 5.0f, 0.3f);
}

TEST_F(TweenTest, PathPassesThroughItsWaypoints) {
    Vector3 point;
    const Vector3 waypoints[] = {{1, 0, 0}, {1, 1, 0}};
    Tweens::Path(
        owner, [&] { return point; }, [&](const Vector3& v) { point = v; }, waypoints, 1.0f)
        .SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(point.x, 1.0f, 0.05f);
    EXPECT_NEAR(point.y, 0.0f, 0.05f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(point.x, 1.0f);
    EXPECT_FLOAT_EQ(point.y, 1.0f);
}

TEST_F(TweenTest, ExceptionOutOfACallbackIsLoggedAndTheTweenGoesOn) {
    Log::SetEchoToStandardError(false);
    const std::size_t errors = Log::ErrorCount();
    target.To(owner, 1.0f, 0.5f).OnStart([] { throw std::runtime_error("broken start"); });
    RunSeconds(1.0);
    // The count runs on across tests, so only the difference matters: one error for the throw, and
    // none from the frames that follow.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_FLOAT_EQ(target.value, 1.0f);
}

TEST_F(TweenTest, StartedSequenceRefusesNewChildren) {
    Sequence sequence = Tweens::CreateSequence(owner);
    // Adding children is allowed until the first frame has stepped the sequence.
    sequence.Append(target.To(owner, 1.0f, 1.0f));
    RunFrames(1);
    EXPECT_THROW(sequence.Append(target.To(owner, 2.0f, 1.0f)), InvalidOperationError);
}

TEST_F(TweenTest, ACapacityMadeAtStartHoldsThatManyTweensWithoutNewRecords) {
    constexpr int TweensCount = 500;
    constexpr int SequencesCount = 50;
    Tweens::SetCapacity(TweensCount, SequencesCount);
    const std::size_t records = TweenPool::RecordCount();
    // Tweens and sequences draw on one pool, so room is needed for 500 + 50 = 550 records. The
    // pool may hold more if earlier tests made it grow.
    ASSERT_GE(records, static_cast<std::size_t>(TweensCount + SequencesCount));
    // Sized once and never resized, because the tweens hold pointers to the elements.
    std::vector<FloatTarget> targets(TweensCount);
    for (FloatTarget& each : targets) {
        each.To(owner, 1.0f, 0.1f);
    }
    for (int i = 0; i < SequencesCount; ++i) {
        Tweens::CreateSequence(owner).AppendInterval(0.1f);
    }
    EXPECT_EQ(TweenPool::RecordCount(), records);
    RunSeconds(0.2);
    for (const FloatTarget& each : targets) {
        EXPECT_FLOAT_EQ(each.value, 1.0f);
    }
    Tweens::SetCapacity(-1, -1);
    EXPECT_EQ(TweenPool::RecordCount(), records) << "a smaller capacity frees nothing";
}

} // namespace
} // namespace engine
