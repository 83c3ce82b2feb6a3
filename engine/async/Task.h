#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/TaskState.h"
#include "engine/core/Errors.h"

namespace engine {

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskFrameRegistry::Node node;

    TaskPromiseBase() { TaskFrameRegistry::Add(node); }
    ~TaskPromiseBase() { TaskFrameRegistry::Remove(node); }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
            // The frame goes first: continuations may run for long, and nothing of the frame is needed any more.
            std::shared_ptr<TaskState<T>> state = std::move(handle.promise().state);
            std::exception_ptr error = std::move(handle.promise().error);
            handle.destroy();
            if (error) {
                state->Fail(error);
            } else {
                state->Succeed();
            }
        }
        void await_resume() const noexcept {}
    };

    std::exception_ptr error;
    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() const noexcept {}
};

} // namespace detail

/// A main-thread coroutine that starts at once and runs to its first wait, then goes on as what it awaits ends.
/// It is owned by nothing and outlives scene objects, so it must hold `Ref`s, never raw pointers or references, to
/// what it touches across waits; parameters go by value and no capturing lambda may be a coroutine. A failure
/// ends it faulted and rises out of every `co_await` on it; `OperationCanceledError` ends it cancelled instead. A
/// failure that nobody observes is logged. Handles are cheap copies of one shared outcome.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    /// A task already done with `value`.
    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto state = std::make_shared<TaskState<T>>();
        state->value.emplace(std::move(value));
        state->Succeed();
        return Task(std::move(state));
    }
    /// A task already done (void tasks).
    static Task Completed()
        requires std::is_void_v<T>
    {
        auto state = std::make_shared<TaskState<T>>();
        state->Succeed();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<TaskState<T>>();
        state->Fail(error);
        return Task(std::move(state));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledError())); }

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state != nullptr && _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    TaskStatus Status() const { return _state == nullptr ? TaskStatus::Running : _state->Status(); }

    /// The failure or cancellation, or null; reading it counts as observing it.
    std::exception_ptr Exception() const { return _state == nullptr ? nullptr : _state->TakeError(); }

    /// The value of a finished task; rethrows its failure. `InvalidOperationError` while it still runs.
    decltype(auto) Result() const {
        if (!IsCompleted()) {
            throw InvalidOperationError("The task hasn't finished.");
        }
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*_state->value);
        }
    }

    bool await_ready() const noexcept { return _state == nullptr || _state->IsDone(); }
    void await_suspend(std::coroutine_handle<> continuation) const { _state->AddContinuation(continuation); }
    T await_resume() const {
        if (_state == nullptr) {
            throw InvalidOperationError("Awaiting an empty task.");
        }
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return *_state->value;
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

} // namespace engine
