#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

/// A tween made of tweens, intervals and callbacks placed on one time line. Fill it in the frame of its creation,
/// before it starts; a nested tween must not have started or be nested elsewhere (else `InvalidOperationError`).
/// Its delay, loops and ease apply to the whole line (the ease maps its time; the default is Linear). Nested
/// sequences are tweens like any other.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Places `tween` at the current end of the line.
    Sequence& Append(Tween tween);
    /// Places `tween` where the last appended one began (or at 0).
    Sequence& Join(Tween tween);
    /// Places `tween` at `seconds` on the line, which grows to hold it.
    Sequence& Insert(float seconds, Tween tween);
    /// Lengthens the line by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Shifts everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    /// Calls `callback` when the line's time reaches its current end, going forward (every pass).
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the line's time reaches `seconds`, going forward.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    /// For the engine: the handle viewed as a sequence.
    static Sequence FromTween(Tween tween);

private:
    TweenRecord* SequenceRecord() const;
};

} // namespace engine
