/*
 * Runs one modal card: the timer's end and an early close both lead to `Finish`, where a flag lets
 * just the first of them report. The card must be owned by a `shared_ptr`, since the timer and
 * `Finish` both ask for that ownership.
 */
#include "pelora/Card.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace pelora {

Card::Card(Kind kind, std::string placement, float runSeconds, Closed onClosed)
    : _kind(kind), _placement(std::move(placement)), _runSeconds(runSeconds), _onClosed(std::move(onClosed)) {}

Card::~Card() {
    _timer.Kill();
}

void Card::Start() {
    if (_runSeconds <= 0.0f || _closed) {
        return;
    }
    _startedAt = engine::Time::UnscaledTime();
    std::weak_ptr<Card> weak = weak_from_this();
    _timer = engine::Tweens::Delay(
        *this, _runSeconds,
        [weak] {
            if (const std::shared_ptr<Card> card = weak.lock()) {
                card->Finish(true);
            }
        },
        true);
}

float Card::SecondsLeft() const {
    if (_closed || _runSeconds <= 0.0f) {
        return 0.0f;
    }
    if (!_startedAt) {
        return _runSeconds;
    }
    // A 30-second card started at 100 has 18 left at 112; a late frame would go negative and gives
    // 0.
    const double left = _runSeconds - (engine::Time::UnscaledTime() - *_startedAt);
    return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

void Card::Close() {
    Finish(false);
}

void Card::Finish(bool reachedEnd) {
    if (_closed) {
        return;
    }
    // Set before the callback runs, so closing again from inside it does nothing.
    _closed = true;
    _timer.Kill();
    const std::shared_ptr<Card> keepAlive = shared_from_this();
    Closed onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (!onClosed) {
        return;
    }
    try {
        onClosed(reachedEnd);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

} // namespace pelora
