#pragma once

#include <exception>
#include <memory>

#include "engine/async/Task.h"

namespace engine {

/// A task that something outside a coroutine completes: a callback, an event handler, a worker's result posted
/// back. Copies share one task. Setting resumes the awaiting coroutines at once, on the calling (main) thread.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }

    /// The `Try` forms answer false when the task was already done; the others throw `InvalidOperationError` then.
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_state->IsDone()) {
            return false;
        }
        _state->value.emplace(std::move(value));
        return _state->Succeed();
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return _state->Succeed();
    }
    bool TrySetException(std::exception_ptr error) { return _state->Fail(error); }
    bool TrySetCanceled() { return _state->Fail(std::make_exception_ptr(OperationCanceledError())); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        Check(TrySetResult(std::move(value)));
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        Check(TrySetResult());
    }
    void SetException(std::exception_ptr error) { Check(TrySetException(error)); }
    void SetCanceled() { Check(TrySetCanceled()); }

private:
    static void Check(bool set) {
        if (!set) {
            throw InvalidOperationError("The task has already finished.");
        }
    }

    std::shared_ptr<TaskState<T>> _state;
};

} // namespace engine
