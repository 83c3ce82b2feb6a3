#pragma once

#include <exception>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/core/Log.h"

namespace vantor::threading {

/// Calls `continuation` with `task` once the task ended (succeeded, faulted or cancelled), on the main thread where
/// tasks run, and returns the continuation's task. The continuation reads the outcome from the task it receives.
template <class T, class F>
    requires std::is_invocable_v<F, engine::Task<T>>
auto ContinueInContextWith(engine::Task<T> task, F continuation)
    -> engine::Task<std::invoke_result_t<F, engine::Task<T>>> {
    try {
        co_await task;
    } catch (...) {
        // The outcome stays in the task, where the continuation reads it.
    }
    if constexpr (std::is_void_v<std::invoke_result_t<F, engine::Task<T>>>) {
        continuation(task);
    } else {
        co_return continuation(task);
    }
}

/// Logs the failure of `task` as an exception once it ends faulted, or the error "Task cancelled" when it ends
/// cancelled and `logIfCanceled` is set; nothing otherwise. Returns the task of that continuation.
template <class T>
engine::Task<void> ApplyExceptionLogger(engine::Task<T> task, bool logIfCanceled = true) {
    return ContinueInContextWith(std::move(task), [logIfCanceled](engine::Task<T> ended) {
        if (ended.IsFaulted()) {
            engine::Log::Exception(ended.Exception());
        } else if (ended.IsCanceled() && logIfCanceled) {
            engine::Log::Error("Task cancelled");
        }
    });
}

} // namespace vantor::threading
