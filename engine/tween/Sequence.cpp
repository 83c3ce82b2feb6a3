/*
 * Builds a sequence's time line by editing its pool record before the line starts. Append, Join
 * and the callback methods choose a time and end in TweenPool::Nest, which takes the child over
 * and lengthens the line; the interval methods change the times directly. Each building method
 * looks its record up afresh, so on a stale handle or one of another kind it does nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenPool.h"

namespace engine {

Sequence Sequence::FromTween(Tween tween) {
    Sequence sequence;
    static_cast<Tween&>(sequence) = tween;
    return sequence;
}

TweenRecord* Sequence::SequenceRecord() const {
    TweenRecord* record = Record();
    return record != nullptr && record->kind == TweenKind::Sequence ? record : nullptr;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    TweenRecord* record = SequenceRecord();
    if (record != nullptr && tween.IsActive()) {
        TweenPool::Nest(Index(), tween.Index(), std::max(seconds, 0.0f));
        // Nest throws once the line has started, so the join point moves only after a successful
        // placement.
        record->details->lastAppendAt = std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    if (const TweenRecord* record = SequenceRecord()) {
        Insert(record->duration, tween);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenRecord* record = SequenceRecord()) {
        const double at = record->details->lastAppendAt;
        Insert(static_cast<float>(at), tween);
        // Insert stored the time rounded to float; putting the exact double back keeps repeated
        // joins at one start.
        record->details->lastAppendAt = at;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // After the start this call is ignored, whereas Insert would throw.
    if (TweenRecord* record = SequenceRecord(); record != nullptr && !record->started) {
        record->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenRecord* record = SequenceRecord();
    if (record == nullptr || record->started) {
        return *this;
    }
    // A negative shift counts as 0, so no child can end up before time 0.
    seconds = std::max(seconds, 0.0f);
    for (SequenceChild& child : record->details->children) {
        child.at += seconds;
    }
    record->duration += seconds;
    record->details->lastAppendAt += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const TweenRecord* record = SequenceRecord()) {
        InsertCallback(record->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    TweenRecord* record = SequenceRecord();
    if (record == nullptr) {
        return *this;
    }
    const double lastAppendAt = record->details->lastAppendAt;
    // The callback becomes a zero-length child with the sequence's owner; its closure sits in
    // onComplete, which is what RenderCallbackChild runs.
    const std::uint32_t child = TweenPool::Allocate(TweenKind::Callback, record->owner, 0.0f);
    TweenPool::At(child).details->onComplete = std::move(callback);
    TweenPool::Nest(Index(), child, std::max(seconds, 0.0f));
    // Records stay in place when the pool grows, so `record` is still valid here.
    record->details->lastAppendAt = lastAppendAt;
    return *this;
}

} // namespace engine
