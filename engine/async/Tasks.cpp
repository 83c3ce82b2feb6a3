/*
 * Parks tasks on frame-stepped waits and resumes them from one pass in each Update step. Awaiting
 * a `TaskWait` adds an entry with its start frame and deadline to a shared list; the frame system
 * scans that list, resumes entries that are ready or cancelled, and then drops them. Cancellation
 * is marked on the wait before resuming, and `await_resume` turns the mark into an exception
 * inside the task.
 */
#include "engine/async/Tasks.h"

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

struct PendingWait {
    // Not owned: it points at the awaiter of the suspended coroutine, so it must not be read once
    // that coroutine has been resumed.
    TaskWait* wait;
    std::coroutine_handle<> continuation;
    std::int64_t frame;
    double until;
};

std::vector<PendingWait>& Pending() {
    static std::vector<PendingWait> pending;
    return pending;
}

// Slightly early beats a frame late: the clocks are sums of float frame times.
constexpr double ClockSlack = 1e-6;

bool IsReady(const PendingWait& pending) {
    // A timed wait begun in frame 10 can't end before frame 11, even with zero seconds; a tween
    // wait has no such minimum.
    const bool laterFrame = Time::FrameCount() > pending.frame;
    switch (pending.wait->GetKind()) {
    case TaskWait::Kind::NextFrame:
        return laterFrame;
    case TaskWait::Kind::ScaledSeconds:
        return laterFrame && Time::TimeSinceStart() + ClockSlack >= pending.until;
    case TaskWait::Kind::UnscaledSeconds:
        return laterFrame && Time::UnscaledTime() + ClockSlack >= pending.until;
    case TaskWait::Kind::Tween:
        return !pending.wait->GetTween().IsActive();
    }
    return false;
}

void ResumeReadyWaits() {
    std::vector<PendingWait>& pending = Pending();
    // Waits begun by the continuations resumed here are checked from the next pass on.
    const std::size_t count = pending.size();
    for (std::size_t i = 0; i < count; ++i) {
        PendingWait& entry = pending[i];
        if (!entry.continuation) {
            continue;
        }
        const bool canceled = entry.wait->Token().IsCancellationRequested();
        if (canceled || IsReady(entry)) {
            if (canceled) {
                entry.wait->MarkCanceled();
            }
            // Emptied before resuming to mark the entry as spent. The continuation may begin a new
            // wait, and that push can reallocate the list and leave `entry` dangling, so nothing
            // uses it afterwards.
            const std::coroutine_handle<> continuation = std::exchange(pending[i].continuation, {});
            continuation.resume();
        }
    }
    // Spent entries go only after the loop, so its indices and `count` stay valid.
    std::erase_if(pending, [](const PendingWait& entry) { return !entry.continuation; });
}

class TaskWaitSystem final : public FrameSystem {
public:
    TaskWaitSystem() { FrameLoop::Add(FrameStep::Update, UpdateOrder, *this); }
    void Run(FrameStep) override { ResumeReadyWaits(); }

private:
    static constexpr int UpdateOrder = 100;
};

TaskWaitSystem taskWaitSystem;

} // namespace

void TaskWait::await_suspend(std::coroutine_handle<> continuation) {
    Tasks::Suspend(*this, continuation);
}

void TaskWait::await_resume() const {
    if (_canceled) {
        throw OperationCanceledError();
    }
}

void Tasks::Suspend(TaskWait& wait, std::coroutine_handle<> continuation) {
    // A wait of 0.5 seconds begun at time 2.0 gets the deadline 2.5. The other kinds keep 0, which
    // `IsReady` doesn't read for them.
    double until = 0.0;
    if (wait.GetKind() == TaskWait::Kind::ScaledSeconds) {
        until = Time::TimeSinceStart() + wait.Seconds();
    } else if (wait.GetKind() == TaskWait::Kind::UnscaledSeconds) {
        until = Time::UnscaledTime() + wait.Seconds();
    }
    Pending().push_back({&wait, continuation, Time::FrameCount(), until});
}

std::size_t Tasks::LiveCount() {
    return TaskFrameRegistry::Count();
}

} // namespace engine
