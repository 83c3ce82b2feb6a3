#pragma once

#include <cstddef>
#include <exception>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskWait.h"
#include "engine/tween/Tween.h"

namespace engine {

/// The waits that tasks await, resumed at step 5 of the frame, and helpers that combine tasks. Main thread only.
class Tasks {
public:
    /// Continues at the next frame's step 5.
    static TaskWait Yield(CancellationToken token = {}) {
        return TaskWait(TaskWait::Kind::NextFrame, 0.0, std::move(token));
    }
    /// Continues once `seconds` of scaled time have passed (at least one frame later).
    static TaskWait Delay(float seconds, CancellationToken token = {}) {
        return TaskWait(TaskWait::Kind::ScaledSeconds, seconds, std::move(token));
    }
    /// Continues once `seconds` of unscaled time have passed (at least one frame later).
    static TaskWait DelayRealtime(float seconds, CancellationToken token = {}) {
        return TaskWait(TaskWait::Kind::UnscaledSeconds, seconds, std::move(token));
    }
    /// Continues once `tween` completed or was killed.
    static TaskWait WaitFor(Tween tween, CancellationToken token = {}) {
        return TaskWait(TaskWait::Kind::Tween, 0.0, std::move(token), tween);
    }

    /// Ends when every task ended; fails with the first failure in list order, after all ended.
    static Task<void> WhenAll(std::vector<Task<void>> tasks) {
        std::exception_ptr first;
        for (const Task<void>& task : tasks) {
            try {
                co_await task;
            } catch (...) {
                first = first ? first : std::current_exception();
            }
        }
        if (first) {
            std::rethrow_exception(first);
        }
    }

    /// The values of every task in list order; fails as the void form does.
    template <class T>
    static Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
        std::vector<T> values;
        std::exception_ptr first;
        for (const Task<T>& task : tasks) {
            try {
                values.push_back(co_await task);
            } catch (...) {
                first = first ? first : std::current_exception();
            }
        }
        if (first) {
            std::rethrow_exception(first);
        }
        co_return values;
    }

    /// Task coroutines that haven't finished, for statistics.
    static std::size_t LiveCount();

private:
    friend class TaskWait;
    static void Suspend(TaskWait& wait, std::coroutine_handle<> continuation);
};

} // namespace engine
