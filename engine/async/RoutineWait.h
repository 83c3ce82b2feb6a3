/*
 * Carries one wait from the expression that makes it, through co_await, to Routines::Suspend, as a
 * kind plus the value that kind needs, if any; the other fields keep their defaults.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What a routine waits for; made by the functions of `Routines` and consumed by `co_await`.
class RoutineWait {
public:
    enum class Kind : std::uint8_t {
        NextFrame,
        ScaledSeconds,
        UnscaledSeconds,
        EndOfFrame,
        Tween,
        Routine,
        Until,
        While
    };

    RoutineWait(Kind kind, double seconds = 0.0) : _kind(kind), _seconds(seconds) {}
    RoutineWait(engine::Tween tween) : _kind(Kind::Tween), _tween(tween) {}
    RoutineWait(RoutineHandle routine) : _kind(Kind::Routine), _routine(routine) {}
    RoutineWait(Kind kind, std::function<bool()> condition) : _kind(kind), _condition(std::move(condition)) {}

    Kind GetKind() const { return _kind; }
    double Seconds() const { return _seconds; }
    const engine::Tween& GetTween() const { return _tween; }
    RoutineHandle GetRoutine() const { return _routine; }
    const std::function<bool()>& Condition() const { return _condition; }

    // Suspends even when the wait is already over, such as 0 seconds, so the scheduler decides
    // when to go on.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}

private:
    Kind _kind;
    // A duration, not a deadline: Suspend adds it to the clock of the kind when the wait begins.
    double _seconds = 0.0;
    engine::Tween _tween;
    RoutineHandle _routine;
    std::function<bool()> _condition;
};

} // namespace engine
