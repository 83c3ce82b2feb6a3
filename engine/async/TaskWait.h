#pragma once

#include <coroutine>
#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A frame-stepped wait inside a `Task`, made by the functions of `Tasks` and consumed by `co_await`. When its token
/// is cancelled (before or during the wait) the `co_await` throws `OperationCanceledError` at the next step 5.
class TaskWait {
public:
    enum class Kind : std::uint8_t { NextFrame, ScaledSeconds, UnscaledSeconds, Tween };

    TaskWait(Kind kind, double seconds, CancellationToken token, engine::Tween tween = {})
        : _kind(kind), _seconds(seconds), _token(std::move(token)), _tween(tween) {}

    Kind GetKind() const { return _kind; }
    double Seconds() const { return _seconds; }
    const CancellationToken& Token() const { return _token; }
    const engine::Tween& GetTween() const { return _tween; }
    /// For the scheduler: ends the wait by cancellation.
    void MarkCanceled() { _canceled = true; }

    bool await_ready() {
        _canceled = _token.IsCancellationRequested();
        return _canceled;
    }
    void await_suspend(std::coroutine_handle<> continuation);
    void await_resume() const;

private:
    Kind _kind;
    double _seconds;
    CancellationToken _token;
    engine::Tween _tween;
    bool _canceled = false;
};

} // namespace engine
