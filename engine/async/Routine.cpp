/*
 * Passes control between nested routines by returning the next coroutine's handle from
 * await_suspend, and keeps Routines told which one is innermost.
 */
#include "engine/async/Routine.h"

#include "engine/async/Routines.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = _handle.promise();
    // The child shares the parent's slot, so waits inside it are recorded for the outermost
    // routine.
    child.slot = parent.promise().slot;
    child.parent = parent;
    Routines::SetCurrent(child.slot, _handle);
    return _handle;
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().error) {
        std::rethrow_exception(_handle.promise().error);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    if (!promise.parent) {
        // The outermost routine returns to whoever resumed it; its frame stays suspended at the
        // end, so done() and the error can still be read.
        return std::noop_coroutine();
    }
    Routines::SetCurrent(promise.slot, promise.parent);
    return promise.parent;
}

void RoutineWait::await_suspend(Routine::Handle handle) {
    Routines::Suspend(handle.promise().slot, handle, *this);
}

} // namespace engine
