#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// A coroutine stepped by the frame loop and owned by a component (see `Routines::Start`). A routine runs at once to
/// its first wait; `co_await` on one of `Routines`' waits suspends it until the wait ends, and `co_await` on another
/// `Routine` runs that one to its end first (its exception, if any, rises out of the `co_await`).
///
/// Coroutine parameters are copied into the routine's frame, so pass by value: a reference may dangle by the next
/// frame. No capturing lambda may be a coroutine: its captures live in the lambda object, which dies long before
/// the routine ends. Write routines as functions or member functions with value parameters.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::uint32_t slot = 0;         // the scheduler's record of the outermost routine
        std::coroutine_handle<> parent; // the routine that awaits this one, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Whether this holds a routine that hasn't run to its end.
    bool IsValid() const { return _handle && !_handle.done(); }

    // Awaiting a routine from inside another routine runs it to its end before the awaiting one goes on.
    bool await_ready() const noexcept { return !IsValid(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

    /// For the scheduler: takes the coroutine out of this object.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

} // namespace engine
