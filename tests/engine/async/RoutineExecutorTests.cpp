/*
 * Drives coroutines by hand through RoutineExecutor, which steps from one wait to the next without
 * letting time pass. The routines write to a shared trace, and the tests read its order to see
 * when code ran and when a coroutine frame was destroyed. The last test runs an executor inside a
 * routine that the frame loop schedules.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/RoutineExecutor.h"
#include "engine/async/Routines.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Lives as a local in a coroutine, so its destructor records the moment that coroutine's frame is
// destroyed, whether the routine finished or was dropped. The trace must outlive it.
struct Mark {
    Trace* trace;
    std::string text;
    ~Mark() { trace->push_back(text); }
};

Routine Inner(Trace* trace) {
    trace->push_back("inner begins");
    co_await Routines::Seconds(10.0f);
    trace->push_back("inner ends");
}

Routine Outer(Trace* trace) {
    Mark mark{trace, "outer frame gone"};
    trace->push_back("outer begins");
    co_await Inner(trace);
    trace->push_back("outer resumes");
    co_await Routines::NextFrame();
    trace->push_back("outer ends");
}

TEST(RoutineExecutorTest, EachStepRunsToTheNextWaitThroughNestedRoutinesWithoutWaiting) {
    Trace trace;
    RoutineExecutor executor(Outer(&trace));
    // Building the executor runs nothing; the body starts with the first Step.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(executor.Current(), nullptr);

    EXPECT_TRUE(executor.Step());
    EXPECT_EQ(trace, (Trace{"outer begins", "inner begins"}));
    ASSERT_NE(executor.Current(), nullptr);
    EXPECT_EQ(executor.Current()->GetKind(), RoutineWait::Kind::ScaledSeconds);

    // Ten seconds are not waited for; the inner routine ends and hands back to the outer one in the same step.
    EXPECT_TRUE(executor.Step());
    EXPECT_EQ(trace, (Trace{"outer begins", "inner begins", "inner ends", "outer resumes"}));
    EXPECT_EQ(executor.Current()->GetKind(), RoutineWait::Kind::NextFrame);

    // This step runs the last piece and reports false at once; the frame is destroyed within it,
    // after "outer ends".
    EXPECT_FALSE(executor.Step());
    EXPECT_EQ(trace.back(), "outer frame gone");
    EXPECT_TRUE(executor.IsDone());
    EXPECT_EQ(executor.Current(), nullptr);
    EXPECT_FALSE(executor.Step());
    EXPECT_THROW(executor.Reset(), std::logic_error);
}

TEST(RoutineExecutorTest, AnEmptyRoutineIsDoneAtOnceAndDroppingTheExecutorEndsTheRoutine) {
    RoutineExecutor empty{Routine()};
    EXPECT_FALSE(empty.Step());

    Trace trace;
    {
        RoutineExecutor executor(Outer(&trace));
        // Leaves the routine suspended inside Inner, so destroying the executor must also unwind
        // the outer frame that waits for it.
        executor.Step();
    }
    EXPECT_EQ(trace.back(), "outer frame gone");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "outer ends"), 0);
}

Routine Failing() {
    co_await Routines::NextFrame();
    throw std::runtime_error("broken");
}

TEST(RoutineExecutorTest, ASynchronousRunEndsWithinTheCallAndPassesOnAnError) {
    Trace trace;
    RoutineExecutor::ExecuteSynchronously(Outer(&trace));
    EXPECT_EQ(trace,
              (Trace{"outer begins", "inner begins", "inner ends", "outer resumes", "outer ends", "outer frame gone"}));
    EXPECT_THROW(RoutineExecutor::ExecuteSynchronously(Failing()), std::runtime_error);
}

struct Owner : Object {};

Routine Scheduled(Trace* trace) {
    trace->push_back("scheduled begins");
    RoutineExecutor::ExecuteSynchronously(Outer(trace));
    co_await Routines::NextFrame();
    trace->push_back("scheduled ends");
}

TEST(RoutineExecutorTest, ARoutineRunByHandInsideAScheduledOneLeavesTheSchedulerAlone) {
    Owner owner;
    Trace trace;
    const RoutineHandle handle = Routines::Start(owner, Scheduled(&trace));
    // Start runs the scheduled routine at once to its NextFrame, and the whole of Outer,
    // ten-second wait included, completes inside that call.
    EXPECT_EQ(trace.back(), "outer frame gone");
    EXPECT_TRUE(Routines::IsRunning(handle));
    FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_EQ(trace.back(), "scheduled ends");
    EXPECT_FALSE(Routines::IsRunning(handle));
}

} // namespace
} // namespace engine
