/*
 * Checks that several routines advance side by side, one step each at a time, and that the whole
 * ends with the last of them. It is tried by stepping directly and as a routine run by the frame
 * loop.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Object.h"
#include "game/home/scripts/WaitForRoutines.h"

namespace stowly::home {
namespace {

using Trace = std::vector<std::string>;

// The five-second waits never pass in these tests. The routine advances anyway, which shows that
// the waiter steps it without regard to what it waits for.
engine::Routine Steps(Trace* trace, std::string name, int waits) {
    for (int i = 0; i < waits; ++i) {
        trace->push_back(name + std::to_string(i));
        co_await engine::Routines::Seconds(5.0f);
    }
    trace->push_back(name + " ends");
}

std::vector<engine::Routine> Both(Trace* trace) {
    std::vector<engine::Routine> routines;
    routines.push_back(Steps(trace, "a", 1));
    routines.push_back(Steps(trace, "b", 3));
    return routines;
}

TEST(WaitForRoutinesTest, StepsEveryRoutineOnceAStepAndEndsWhenTheLastHasEnded) {
    Trace trace;
    WaitForRoutines waiter(Both(&trace));
    EXPECT_TRUE(waiter.Step());
    EXPECT_EQ(trace, (Trace{"a0", "b0"}));
    EXPECT_TRUE(waiter.Step());
    EXPECT_EQ(trace, (Trace{"a0", "b0", "a ends", "b1"}));
    EXPECT_TRUE(waiter.Step());
    // Routine b needs four steps: b0, b1, b2 and its end. The step that ends it finds nothing left
    // and returns false.
    EXPECT_FALSE(waiter.Step());
    EXPECT_EQ(trace.back(), "b ends");
    EXPECT_EQ(waiter.Current(), nullptr);
    EXPECT_THROW(waiter.Reset(), std::logic_error);
}

struct Owner : engine::Object {};

TEST(WaitForRoutinesTest, AsARoutineItStepsOncePerFrame) {
    Owner owner;
    Trace trace;
    const engine::RoutineHandle handle =
        engine::Routines::Start(owner, WaitForRoutines::Run(WaitForRoutines(Both(&trace))));
    // Starting already takes the first step, before a frame has run, so three frames finish the
    // remaining steps.
    EXPECT_EQ(trace.size(), 2u);
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_EQ(trace.size(), 4u);
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_EQ(trace.back(), "b ends");
    EXPECT_FALSE(engine::Routines::IsRunning(handle));
}

} // namespace
} // namespace stowly::home
