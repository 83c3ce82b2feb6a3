/*
 * Keeps started routines in reusable slots and resumes them from the frame loop. Start runs a
 * routine to its first wait; Suspend then stores that wait and the innermost coroutine in the
 * slot, and a later RunPass resumes the slot when IsReady says the wait is over. The Update pass
 * serves ordinary waits, the Draw pass only end-of-frame ones. Handles pair a slot with its
 * generation, so they go stale when Release frees the slot. Nothing here locks the shared state,
 * so calls belong on one thread.
 */
#include "engine/async/Routines.h"

#include <deque>
#include <optional>

#include "engine/async/RoutineExecutor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

// A coroutine can't be destroyed while it executes, so a stop that arrives while running is set
// only raises stopRequested, and Resume releases the slot after control returns.
struct RoutineSlot {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
    LifetimeId owner;
    Routine::Handle root;
    std::coroutine_handle<> current; // the innermost routine, which resumes next
    std::optional<RoutineWait> wait;
    std::uint64_t serial = 0; // orders waits against the start of a scheduler pass
    std::int64_t frame = 0;   // the frame in which the wait began
    double until = 0.0;       // for timed waits, on the wait's clock
};

struct SchedulerState {
    std::deque<RoutineSlot> slots; // a deque, so that slots stay in place while routines start others
    std::vector<std::uint32_t> freeList;
    std::vector<std::uint32_t> order; // slots in start order
    std::size_t live = 0;
    std::uint64_t serial = 0;
};

// Never destroyed: routines still suspended when the process exits stay reachable instead of being torn down
// after the objects they point into.
SchedulerState& State() {
    static SchedulerState* state = new SchedulerState;
    return *state;
}

// Slightly early beats a frame late: the clocks are sums of float frame times.
constexpr double ClockSlack = 1e-6;

void Release(std::uint32_t index) {
    SchedulerState& state = State();
    RoutineSlot& slot = state.slots[index];
    if (!slot.inUse) {
        return;
    }
    slot.inUse = false;
    slot.wait.reset();
    slot.current = {};
    ++slot.generation;
    // Skips 0, which marks an empty handle, when the counter wraps past 0xFFFFFFFF. Normally a
    // handle {3, 1} just stops matching as slot 3 moves to generation 2.
    slot.generation = slot.generation == 0 ? 1 : slot.generation;
    --state.live;
    state.freeList.push_back(index);
    // Destroying the frame runs the routine's destructors, which may start or stop routines.
    if (Routine::Handle root = std::exchange(slot.root, {})) {
        // The slot is already free and its root taken out, so a routine started by one of these
        // destructors can reuse it without losing its own frame.
        root.destroy();
    }
}

void Resume(std::uint32_t index) {
    RoutineSlot& slot = State().slots[index];
    slot.running = true;
    // Cleared first, because the resumed code stores its next wait here through Suspend.
    slot.wait.reset();
    slot.current.resume();
    slot.running = false;
    if (slot.root.done()) {
        if (slot.root.promise().error) {
            Log::Exception(slot.root.promise().error);
        }
        Release(index);
    } else if (slot.stopRequested) {
        Release(index);
    }
}

// A condition that throws ends its routine, like any exception out of the routine itself.
bool ConditionHolds(const std::function<bool()>& condition, bool& failed) {
    try {
        return condition();
    } catch (...) {
        Log::Exception(std::current_exception());
        failed = true;
        return false;
    }
}

bool IsReady(std::uint32_t index, bool endOfFrame, std::uint64_t serialLimit, bool& failed) {
    const RoutineSlot& slot = State().slots[index];
    // Skips waits begun during this pass: with a limit of 7, a routine resumed now waits with
    // serial 8 or more and has to be looked at in a later pass.
    if (!slot.wait || slot.serial > serialLimit) {
        return false;
    }
    const RoutineWait& wait = *slot.wait;
    if ((wait.GetKind() == RoutineWait::Kind::EndOfFrame) != endOfFrame) {
        return false;
    }
    // For the kinds that use it, a wait begun in frame 10 is due in frame 11 at the earliest, even
    // for 0 seconds. Tween and routine waits may end within the frame.
    const bool laterFrame = Time::FrameCount() > slot.frame;
    switch (wait.GetKind()) {
    case RoutineWait::Kind::EndOfFrame:
        return true;
    case RoutineWait::Kind::NextFrame:
        return laterFrame;
    case RoutineWait::Kind::ScaledSeconds:
        // Waiting 0.5 s from 2.0 sets until to 2.5, and the slack accepts a clock at 2.4999995.
        return laterFrame && Time::TimeSinceStart() + ClockSlack >= slot.until;
    case RoutineWait::Kind::UnscaledSeconds:
        return laterFrame && Time::UnscaledTime() + ClockSlack >= slot.until;
    case RoutineWait::Kind::Tween:
        return !wait.GetTween().IsActive();
    case RoutineWait::Kind::Routine:
        return !Routines::IsRunning(wait.GetRoutine());
    case RoutineWait::Kind::Until:
        return laterFrame && ConditionHolds(wait.Condition(), failed);
    case RoutineWait::Kind::While:
        // A throwing condition yields false, which While would take as its end, so failed is
        // checked after the call.
        return laterFrame && !ConditionHolds(wait.Condition(), failed) && !failed;
    }
    return false;
}

void CompactOrder() {
    SchedulerState& state = State();
    std::erase_if(state.order, [&state](std::uint32_t index) { return !state.slots[index].inUse; });
}

void RunPass(bool endOfFrame) {
    SchedulerState& state = State();
    const std::uint64_t serialLimit = state.serial;
    // Routines started during the pass are appended beyond this count; indexing survives the
    // reallocation that may cause.
    const std::size_t count = state.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = state.order[i];
        RoutineSlot& slot = state.slots[index];
        if (!slot.inUse || slot.running) {
            continue;
        }
        // Released without resuming, so the routine's body doesn't go on after its owner has died.
        if (!slot.owner.IsAlive()) {
            Release(index);
            continue;
        }
        bool failed = false;
        const bool ready = IsReady(index, endOfFrame, serialLimit, failed);
        if (failed) {
            Release(index);
        } else if (ready) {
            Resume(index);
        }
    }
    CompactOrder();
}

class RoutineSystem final : public FrameSystem {
public:
    RoutineSystem() {
        FrameLoop::Add(FrameStep::Update, UpdateOrder, *this);
        FrameLoop::Add(FrameStep::Draw, EndOfFrameOrder, *this);
        SceneRuntime::AddDeactivationListener(&Routines::HandleDeactivated);
    }
    void Run(FrameStep step) override { RunPass(step == FrameStep::Draw); }

private:
    static constexpr int UpdateOrder = 100;
    static constexpr int EndOfFrameOrder = 200;
};

// Constructed during static initialization, which hooks both passes and the deactivation listener
// into the engine.
RoutineSystem routineSystem;

} // namespace

RoutineHandle Routines::Start(LifetimeId owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) {
        return {};
    }
    if (!owner.IsAlive()) {
        // Nothing of the routine has run yet, as it starts suspended; the released frame has no
        // other owner to destroy it.
        root.destroy();
        return {};
    }
    SchedulerState& state = State();
    std::uint32_t index = 0;
    if (state.freeList.empty()) {
        index = static_cast<std::uint32_t>(state.slots.size());
        state.slots.emplace_back();
    } else {
        index = state.freeList.back();
        state.freeList.pop_back();
    }
    RoutineSlot& slot = state.slots[index];
    slot.inUse = true;
    slot.stopRequested = false;
    slot.owner = owner;
    slot.root = root;
    slot.current = root;
    root.promise().slot = index;
    ++state.live;
    state.order.push_back(index);
    // Taken before Resume, which may run the routine to its end and free the slot; the generation
    // then differs and an empty handle is returned.
    const RoutineHandle handle{index, slot.generation};
    Resume(index);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void Routines::Stop(RoutineHandle routine) {
    if (!IsRunning(routine)) {
        return;
    }
    RoutineSlot& slot = State().slots[routine.slot];
    if (slot.running) {
        // From now on IsRunning says false, though the code runs on to its next wait or its end.
        slot.stopRequested = true;
    } else {
        Release(routine.slot);
    }
}

int Routines::StopOwnedBy(LifetimeId owner) {
    SchedulerState& state = State();
    int count = 0;
    // The size is read anew each round, because stopping runs destructors that may append
    // routines.
    for (std::size_t i = 0; i < state.order.size(); ++i) {
        const std::uint32_t index = state.order[i];
        const RoutineSlot& slot = state.slots[index];
        if (slot.inUse && !slot.stopRequested && slot.owner == owner) {
            Stop({index, slot.generation});
            ++count;
        }
    }
    return count;
}

bool Routines::IsRunning(RoutineHandle routine) {
    SchedulerState& state = State();
    if (routine.generation == 0 || routine.slot >= state.slots.size()) {
        return false;
    }
    const RoutineSlot& slot = state.slots[routine.slot];
    // The owner is asked too, so a routine counts as ended once its owner dies, before a pass
    // frees its slot.
    return slot.inUse && !slot.stopRequested && slot.generation == routine.generation && slot.owner.IsAlive();
}

std::size_t Routines::LiveCount() {
    return State().live;
}

void Routines::HandleDeactivated(Component& component) {
    StopAll(component);
}

void Routines::RefuseInactive(const std::string& objectName) {
    Log::Error("A routine can't start on '{}' because the object is inactive.", objectName);
}

void Routines::Suspend(std::uint32_t slotIndex, std::coroutine_handle<> current, RoutineWait wait) {
    if (slotIndex == RoutineExecutor::ManualSlot) {
        RoutineExecutor::Record(current, std::move(wait));
        return;
    }
    SchedulerState& state = State();
    RoutineSlot& slot = state.slots[slotIndex];
    slot.current = current;
    slot.serial = ++state.serial;
    slot.frame = Time::FrameCount();
    if (wait.GetKind() == RoutineWait::Kind::ScaledSeconds) {
        // The deadline is fixed now, on the same clock that IsReady compares it with.
        slot.until = Time::TimeSinceStart() + wait.Seconds();
    } else if (wait.GetKind() == RoutineWait::Kind::UnscaledSeconds) {
        slot.until = Time::UnscaledTime() + wait.Seconds();
    }
    slot.wait.emplace(std::move(wait));
}

void Routines::SetCurrent(std::uint32_t slotIndex, std::coroutine_handle<> current) {
    // The manual slot is no index into slots, so it has to be caught before the lookup.
    if (slotIndex == RoutineExecutor::ManualSlot) {
        RoutineExecutor::Record(current, std::nullopt);
        return;
    }
    State().slots[slotIndex].current = current;
}

} // namespace engine
