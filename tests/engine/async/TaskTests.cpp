/*
 * Runs coroutine tasks by stepping the frame loop by hand, so time passes in fixed steps of 1/60 s
 * and each test decides when a wait may end. Small coroutines await delays, yields, other tasks
 * and worker jobs, and write what they saw through pointers or into their result. The tests start
 * one, run a counted number of frames and then read the task's state. Worker jobs run on real
 * threads, so those tests either poll over many frames or switch the pool to deterministic mode.
 */
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Tasks.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr double Frame = 1.0 / 60.0;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::RunFrame(Frame, false);
    }
}

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetMainThread();
        Log::SetEchoToStandardError(false);
    }
};

// A cancelled token makes the co_await throw, so co_return is skipped and the task ends as
// cancelled.
Task<int> DelayedValue(int value, float seconds, CancellationToken token) {
    co_await Tasks::Delay(seconds, token);
    co_return value;
}

// The vector is held by pointer across suspensions, so it must outlive the task.
Task<int> Sum(std::vector<int>* steps) {
    steps->push_back(1);
    const int a = co_await DelayedValue(2, 0.5f, {});
    steps->push_back(2);
    co_await Tasks::Yield();
    const int b = co_await DelayedValue(3, 0.0f, {});
    co_return a + b;
}

TEST_F(TaskTest, StartsAtOnceAndAwaitsDelaysYieldsAndOtherTasks) {
    std::vector<int> steps;
    Task<int> task = Sum(&steps);
    EXPECT_EQ(steps, std::vector<int>{1});
    EXPECT_FALSE(task.IsCompleted());
    // 30 frames of 1/60 s add up to the 0.5 s delay, so the second step is recorded while the
    // yield after it still holds the coroutine back.
    RunFrames(30);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    RunFrames(2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 5);
    EXPECT_EQ(Tasks::LiveCount(), 0u);
}

// Rethrowing makes the outer task end as cancelled too; swallowing the error here would let it
// complete normally.
Task<void> Observe(Task<int> inner, bool* canceled) {
    try {
        co_await inner;
    } catch (const OperationCanceledError&) {
        *canceled = true;
        throw;
    }
}

TEST_F(TaskTest, CancellationThrowsIntoTheAwaitingCoroutines) {
    CancellationTokenSource parent;
    const CancellationToken tokens[] = {parent.Token()};
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked(tokens);
    int registered = 0;
    linked.Token().Register([&] { ++registered; });
    bool canceled = false;
    Task<void> outer = Observe(DelayedValue(1, 10.0f, linked.Token()), &canceled);
    RunFrames(1);
    // Cancelling the parent reaches the linked source and its callback before Cancel returns, as
    // no frame runs before these checks. The coroutines are checked one frame later.
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_EQ(registered, 1);
    RunFrames(1);
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_FALSE(CancellationTokenSource::GlobalToken().IsCancellationRequested());
    // A token cancelled before the wait throws without waiting.
    Task<int> late = DelayedValue(1, 1.0f, linked.Token());
    EXPECT_TRUE(late.IsCanceled());
}

Task<void> Fails() {
    co_await Tasks::Yield();
    throw std::runtime_error("lost failure");
}

// Of two identical failures, the discarded task adds one error to the log, while the kept one adds
// none. Calling Result rethrows its exception and counts as observing it, so dropping the task
// afterwards logs nothing more.
TEST_F(TaskTest, UnobservedFailureIsLoggedAndObservedOneIsNot) {
    const std::size_t errors = Log::ErrorCount();
    Fails();
    Task<void> kept = Fails();
    RunFrames(1);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_TRUE(kept.IsFaulted());
    EXPECT_THROW(kept.Result(), std::runtime_error);
    kept = {};
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

Task<int> AwaitSource(Task<int> task) {
    co_return co_await task + 1;
}

// Results follow the order of the arguments and not of completion: second finishes first with 20,
// yet the list is {10, 20}, where 10 is 9 + 1 from AwaitSource. No frame is run, so completion
// passes through the awaiting coroutines inside SetResult. A source that is already completed
// refuses a second outcome.
TEST_F(TaskTest, CompletionSourceAndWhenAll) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    Task<std::vector<int>> all = Tasks::WhenAll(std::vector<Task<int>>{AwaitSource(first.GetTask()), second.GetTask()});
    second.SetResult(20);
    EXPECT_FALSE(all.IsCompleted());
    first.SetResult(9);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20}));
    EXPECT_THROW(first.SetResult(1), InvalidOperationError);
    EXPECT_FALSE(second.TrySetCanceled());
}

Task<void> AwaitWorker(std::thread::id* resumedOn, int* value) {
    // The job compares its own thread with the captured id, so 42 proves that it ran off the main
    // thread.
    const std::thread::id main = std::this_thread::get_id();
    *value = co_await WorkerPool::Run([main] { return std::this_thread::get_id() != main ? 42 : 0; });
    *resumedOn = std::this_thread::get_id();
}

TEST_F(TaskTest, WorkerResultsContinueOnTheMainThreadAtTheUpdateStep) {
    std::thread::id resumedOn;
    int value = 0;
    Task<void> task = AwaitWorker(&resumedOn, &value);
    // The job needs real time, so each round sleeps 1 ms before its frame. The limit of 600 rounds
    // turns a lost result into a failure instead of a hang.
    for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(value, 42);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

Task<void> AwaitFailingJob(bool* caught) {
    try {
        co_await WorkerPool::Run([] { throw std::runtime_error("job failed"); });
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

Task<void> Record(Task<int> job, std::vector<int>* order) {
    order->push_back(co_await job);
}

TEST_F(TaskTest, DeterministicModeFinishesEveryJobWithinItsFrame) {
    // The mode belongs to the whole pool, so the last line has to switch it off again for later
    // tests.
    WorkerPool::SetDeterministic(true);
    std::vector<int> order;
    std::vector<Task<void>> jobs;
    for (int i = 0; i < 8; ++i) {
        Task<int> job = WorkerPool::Run([i] {
            // Earlier jobs sleep longer, 8 ms for job 0 down to 1 ms for job 7, so an order based
            // on finishing time would come out reversed.
            std::this_thread::sleep_for(std::chrono::milliseconds(8 - i));
            return i;
        });
        jobs.push_back(Record(job, &order));
    }
    bool caught = false;
    Task<void> failing = AwaitFailingJob(&caught);
    RunFrames(1);
    // Eight recorded jobs and the failing one make nine waiting continuations. The next frame
    // resumes them in the order they were started.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 9u);
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(caught);
    WorkerPool::SetDeterministic(false);
}

} // namespace
} // namespace engine
