#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// A queue of actions that any thread may post and that the main thread runs at step 5 of the next frame (before
/// routines and tasks go on), in posting order. Worker results come back to game code this way.
class MainThreadDispatcher {
public:
    /// Any thread.
    static void Post(std::function<void()> action);
    /// Runs the actions posted before the call; an exception out of one is logged. Main thread only (the frame
    /// loop calls it; tests may too).
    static void Drain();
    static std::size_t PendingCount();
};

} // namespace engine
