/*
 * Drives a routine by resuming its innermost coroutine once per Step. Routines reports the moves
 * and waits of a hand-stepped routine through Record, which finds the executor in the thread's
 * stepping pointer and stores there what to resume next and what Current shows.
 */
#include "engine/async/RoutineExecutor.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The executor whose step runs now; executors stepped from inside a stepped routine nest.
thread_local RoutineExecutor* stepping = nullptr;

} // namespace

RoutineExecutor::RoutineExecutor(Routine routine) : _root(routine.Release()) {
    if (_root) {
        // Nested routines inherit this slot, which makes Routines report to Record instead of
        // touching its own slots.
        _root.promise().slot = RoutineExecutor::ManualSlot;
        _activeRoutine = _root;
    }
}

// Moving a coroutine handle or an optional doesn't empty the source, hence the exchanges;
// otherwise both executors would own one frame.
RoutineExecutor::RoutineExecutor(RoutineExecutor&& other) noexcept
    : _root(std::exchange(other._root, {})), _activeRoutine(std::exchange(other._activeRoutine, {})),
      _current(std::exchange(other._current, std::nullopt)) {}

RoutineExecutor& RoutineExecutor::operator=(RoutineExecutor&& other) noexcept {
    if (this != &other) {
        Destroy();
        _root = std::exchange(other._root, {});
        _activeRoutine = std::exchange(other._activeRoutine, {});
        _current = std::exchange(other._current, std::nullopt);
    }
    return *this;
}

RoutineExecutor::~RoutineExecutor() {
    Destroy();
}

void RoutineExecutor::Destroy() {
    _current.reset();
    _activeRoutine = {};
    if (Routine::Handle root = std::exchange(_root, {})) {
        root.destroy();
    }
}

bool RoutineExecutor::IsDone() const {
    return !_root || _root.done();
}

bool RoutineExecutor::Step() {
    if (IsDone()) {
        _current.reset();
        return false;
    }
    _current.reset();
    // Restored after the resume: if A's routine steps B, the pointer goes from A to B and back, so
    // A's next wait isn't recorded on B.
    RoutineExecutor* outer = std::exchange(stepping, this);
    _activeRoutine.resume();
    stepping = outer;
    if (!_root.done()) {
        return true;
    }
    _current.reset();
    _activeRoutine = {};
    // The promise caught the exception, so resume returned normally and stepping was restored
    // before this rethrow; a further Step just returns false.
    if (std::exception_ptr error = std::exchange(_root.promise().error, {})) {
        std::rethrow_exception(error);
    }
    return false;
}

void RoutineExecutor::Reset() {
    throw std::logic_error("A routine can't be reset");
}

void RoutineExecutor::ExecuteSynchronously(Routine routine) {
    RoutineExecutor executor(std::move(routine));
    while (executor.Step()) {
    }
}

void RoutineExecutor::Record(std::coroutine_handle<> current, std::optional<RoutineWait> wait) {
    if (stepping == nullptr) {
        return;
    }
    stepping->_activeRoutine = current;
    if (wait) {
        stepping->_current.emplace(std::move(*wait));
    } else {
        stepping->_current.reset();
    }
}

} // namespace engine
