/*
 * Implements the handle through which game code steers one pooled tween. Calls resolve slot and
 * generation to a live record and do nothing when that fails. Setters then write fields that the
 * pool reads as it steps, while Kill and Restart go to the pool because they may render and run
 * callbacks at once.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenPool.h"

namespace engine {

Tween Tween::FromParts(std::uint32_t index, std::uint32_t generation) {
    Tween tween;
    tween._index = index;
    tween._generation = generation;
    return tween;
}

// Null for a default handle, a killed tween, or a slot since reused, whose generation differs.
TweenRecord* Tween::Record() const {
    return _generation == 0 ? nullptr : TweenPool::Find(_index, _generation);
}

bool Tween::IsActive() const {
    const TweenRecord* record = Record();
    // The owner may have died since the last step, before the pool marked the record; such a tween
    // already counts as inactive.
    return record != nullptr && record->owner.IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !Record()->paused;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* record = Record()) {
        record->details->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* record = Record()) {
        record->ease = ease;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenRecord* record = Record()) {
        // Every negative count means endless. A count of 0 stays and gives a full length of 0, so
        // a top-level tween jumps to its end value as soon as its delay is over.
        record->loops = count < 0 ? -1 : count;
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (TweenRecord* record = Record()) {
        record->details->id = std::move(id);
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRecord* record = Record()) {
        record->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenRecord* record = Record()) {
        record->details->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* record = Record()) {
        // The flag lets Finish skip the details on steps without an update callback; it has to
        // change together with the closure.
        record->hasOnUpdate = static_cast<bool>(callback);
        record->details->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* record = Record()) {
        record->details->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenRecord* record = Record()) {
        record->details->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (Record() != nullptr) {
        TweenPool::Kill(_index, complete);
    }
}

void Tween::Pause() {
    if (TweenRecord* record = Record()) {
        record->paused = true;
    }
}

void Tween::Play() {
    if (TweenRecord* record = Record()) {
        record->paused = false;
    }
}

void Tween::Restart(bool includeDelay) {
    if (Record() != nullptr) {
        TweenPool::Restart(_index, includeDelay);
    }
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (record == nullptr) {
        return 0.0f;
    }
    if (!includeLoops) {
        return record->duration;
    }
    // The delay is not included: 2 s with 3 loops gives 6, whatever SetDelay was given.
    return record->loops < 0 ? INFINITY : record->duration * static_cast<float>(record->loops);
}

float Tween::Elapsed() const {
    const TweenRecord* record = Record();
    return record == nullptr ? 0.0f : static_cast<float>(record->position);
}

Tween& Tween::ChangeEndValues(const float* values, int components, bool fromCurrentValue) {
    TweenRecord* record = Record();
    const bool valueKind =
        record != nullptr && (record->kind == TweenKind::Value || record->kind == TweenKind::Rotation);
    if (!valueKind || record->components != components) {
        return *this;
    }
    std::copy(values, values + components, record->end);
    // Before the start there is nothing to re-read, because ReadStart will do it. Afterwards the
    // position returns to 0, dropping loops already played, and clearing reachedEnd lets
    // OnComplete run at the new end.
    if (fromCurrentValue && record->started && record->accessor != nullptr) {
        record->accessor->read(record->target, record->start);
        record->position = 0.0;
        record->reachedEnd = false;
    }
    return *this;
}

} // namespace engine
