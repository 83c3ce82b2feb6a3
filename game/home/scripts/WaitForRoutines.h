#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineExecutor.h"
#include "engine/async/RoutineWait.h"

namespace stowly::home {

/// Runs several routines side by side: each step steps every one of them once (their waits end at the next step,
/// see `engine::RoutineExecutor`) and drops those that ended; it is over when none is left. `Run` makes it a routine
/// that steps once per frame. Main thread only.
class WaitForRoutines {
public:
    explicit WaitForRoutines(std::vector<engine::Routine> routines);

    /// Steps every routine left once; false when none is left.
    bool Step();
    /// Always null: the routines' own waits are not passed on.
    const engine::RoutineWait* Current() const { return nullptr; }
    /// Throws `std::logic_error`: the routines can't be wound back.
    void Reset();

    /// A routine that steps `waiter` once per frame until all of its routines have ended.
    static engine::Routine Run(WaitForRoutines waiter);

private:
    std::vector<engine::RoutineExecutor> _routines;
};

} // namespace stowly::home
