#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>

#include "engine/async/Routine.h"
#include "engine/async/RoutineWait.h"

namespace engine {

/// Steps a routine by hand instead of by the scheduler, including the routines it awaits: each `Step` resumes the
/// innermost routine up to its next wait, which ends at the next `Step` whatever it waited for (the wait is only
/// reported by `Current`). A routine that ends hands control back to the one awaiting it within the same step.
/// Destroying the executor destroys the routine's frame and every routine it awaits. Main thread only.
class RoutineExecutor {
public:
    /// The scheduler slot that marks routines stepped by hand.
    static constexpr std::uint32_t ManualSlot = 0xFFFFFFFFu;

    explicit RoutineExecutor(Routine routine);
    RoutineExecutor(RoutineExecutor&& other) noexcept;
    RoutineExecutor& operator=(RoutineExecutor&& other) noexcept;
    RoutineExecutor(const RoutineExecutor&) = delete;
    RoutineExecutor& operator=(const RoutineExecutor&) = delete;
    ~RoutineExecutor();

    /// Runs the routine to its next wait or its end; false once the outermost routine has ended (at once for an
    /// empty routine). An exception out of the routine rises out of the step that ends it.
    bool Step();
    /// The wait at which the routine stopped in the last step; null before the first step, after one in which a
    /// nested routine ended, and once it has ended.
    const RoutineWait* Current() const { return _current ? &*_current : nullptr; }
    bool IsDone() const;
    /// A routine can't be wound back: throws `std::logic_error`.
    void Reset();

    /// Steps the routine to its end within this call; waits end at once.
    static void ExecuteSynchronously(Routine routine);

private:
    friend class Routines;

    /// For `Routines`: the routine being stepped by hand moved to `current`, stopping at `wait` when given.
    static void Record(std::coroutine_handle<> current, std::optional<RoutineWait> wait);

    void Destroy();

    Routine::Handle _root;
    std::coroutine_handle<> _activeRoutine; // the innermost routine, which resumes next
    std::optional<RoutineWait> _current;
};

} // namespace engine
