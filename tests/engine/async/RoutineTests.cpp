/*
 * Checks when scheduled routines run, wait and end as the frame loop advances by a fixed 1/60
 * second. Start runs a routine at once to its first wait; later pieces run inside RunFrame.
 * Routines are started on an owner, and the endless ones here end through Stop or the owner's
 * death.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr double Frame = 1.0 / 60.0;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::RunFrame(Frame, false);
    }
}

struct Owner : Object {};

using Trace = std::vector<std::string>;

Routine Child(Trace* trace) {
    trace->push_back("child begins");
    co_await Routines::NextFrame();
    trace->push_back("child ends");
}

Routine Parent(Trace* trace) {
    trace->push_back("parent begins");
    co_await Child(trace);
    trace->push_back("parent resumes");
    co_await Routines::Seconds(0.5f);
    trace->push_back("after half a second");
}

TEST(RoutineTest, RunsAtOnceToItsFirstWaitAndNestedRoutinesRunFirst) {
    Owner owner;
    Trace trace;
    const RoutineHandle handle = Routines::Start(owner, Parent(&trace));
    EXPECT_EQ(trace, (Trace{"parent begins", "child begins"}));
    EXPECT_TRUE(Routines::IsRunning(handle));
    EXPECT_EQ(Routines::LiveCount(), 1u);
    RunFrames(1);
    EXPECT_EQ(trace.back(), "parent resumes");
    // The half second is 30 frames, counted from the frame in which the parent resumed: 29 more
    // aren't enough, and the 30th ends the wait.
    RunFrames(29);
    EXPECT_EQ(trace.back(), "parent resumes");
    RunFrames(1);
    EXPECT_EQ(trace.back(), "after half a second");
    EXPECT_FALSE(Routines::IsRunning(handle));
    EXPECT_EQ(Routines::LiveCount(), 0u);
}

Routine CountFrames(int* frames, float realSeconds) {
    for (;;) {
        co_await Routines::RealSeconds(realSeconds);
        ++*frames;
    }
}

TEST(RoutineTest, RealSecondsRunWhileTimeStandsStill) {
    Owner owner;
    int ticks = 0;
    // Stops scaled time; 60 frames of 1/60 second still make one real second, which holds four
    // waits of 0.25. The scale is global, so it goes back to 1 afterwards for later tests.
    Time::SetTimeScale(0.0f);
    Routines::Start(owner, CountFrames(&ticks, 0.25f));
    RunFrames(60);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(ticks, 4);
}

Routine WaitForEnd(Trace* trace) {
    co_await Routines::EndOfFrame();
    trace->push_back(FrameLoop::CurrentStep() == FrameStep::Draw ? "end of frame" : "wrong step");
}

Routine WaitForCondition(bool* flag, Trace* trace) {
    co_await Routines::Until([flag] { return *flag; });
    trace->push_back("condition");
}

Routine WaitForTween(Tween tween, Trace* trace) {
    co_await Routines::Finish(tween);
    trace->push_back("tween released");
}

TEST(RoutineTest, EndOfFrameConditionAndTweenWaits) {
    Owner owner;
    Trace trace;
    bool flag = false;
    float value = 0.0f;
    // Ten seconds is far longer than the three frames run here, so it is the Kill below that
    // releases the routine waiting for the tween.
    Tween tween = Tweens::To(owner, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
    Routines::Start(owner, WaitForEnd(&trace));
    Routines::Start(owner, WaitForCondition(&flag, &trace));
    Routines::Start(owner, WaitForTween(tween, &trace));
    RunFrames(2);
    EXPECT_EQ(trace, Trace{"end of frame"});
    flag = true;
    tween.Kill();
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"end of frame", "condition", "tween released"}));
}

Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_await Routines::NextFrame();
    }
}

TEST(RoutineTest, StopsWhenStoppedOrWhenItsOwnerDies) {
    auto owner = std::make_unique<Owner>();
    int stopped = 0;
    int orphaned = 0;
    const RoutineHandle handle = Routines::Start(*owner, Forever(&stopped));
    Routines::Start(*owner, Forever(&orphaned));
    RunFrames(2);
    Routines::Stop(handle);
    RunFrames(2);
    // One step at Start and two frames give 3, and Stop holds it there. The other routine runs
    // through two more frames to 5 and freezes once its owner is gone.
    EXPECT_EQ(stopped, 3);
    owner.reset();
    RunFrames(2);
    EXPECT_EQ(orphaned, 5);
    EXPECT_EQ(Routines::LiveCount(), 0u);
}

// Takes a pointer, since the handle exists only once Start has returned; the first wait puts off
// reading it until the caller has stored it.
Routine StopsItself(RoutineHandle* self, Trace* trace) {
    co_await Routines::NextFrame();
    Routines::Stop(*self);
    trace->push_back("still runs to its wait");
    co_await Routines::NextFrame();
    trace->push_back("never");
}

Routine Throws() {
    co_await Routines::NextFrame();
    throw std::runtime_error("routine failed");
}

TEST(RoutineTest, SelfStopEndsAtTheNextWaitAndExceptionsAreLogged) {
    Log::SetEchoToStandardError(false);
    Owner owner;
    Trace trace;
    RoutineHandle self;
    self = Routines::Start(owner, StopsItself(&self, &trace));
    // The count may already include earlier errors, so the test compares against a value taken
    // beforehand.
    const std::size_t errors = Log::ErrorCount();
    Routines::Start(owner, Throws());
    RunFrames(3);
    EXPECT_EQ(trace, Trace{"still runs to its wait"});
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(Routines::LiveCount(), 0u);
}

} // namespace
} // namespace engine
