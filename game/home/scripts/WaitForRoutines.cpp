/*
 * Steps a group of routines together, dropping each as it ends, and offers Run to drive the group
 * as one routine.
 */
#include "game/home/scripts/WaitForRoutines.h"

#include <stdexcept>

#include "engine/async/Routines.h"

namespace stowly::home {

WaitForRoutines::WaitForRoutines(std::vector<engine::Routine> routines) {
    _routines.reserve(routines.size());
    for (engine::Routine& routine : routines) {
        _routines.emplace_back(std::move(routine));
    }
}

bool WaitForRoutines::Step() {
    for (auto it = _routines.begin(); it != _routines.end();) {
        if (it->Step()) {
            ++it;
        } else {
            // The erase answers the next routine, so the iterator isn't advanced here.
            it = _routines.erase(it);
        }
    }
    return !_routines.empty();
}

void WaitForRoutines::Reset() {
    throw std::logic_error("Routines that run side by side can't be reset");
}

engine::Routine WaitForRoutines::Run(WaitForRoutines waiter) {
    // The first step comes before any wait, so an empty group ends without taking a frame.
    while (waiter.Step()) {
        co_await engine::Routines::NextFrame();
    }
}

} // namespace stowly::home
