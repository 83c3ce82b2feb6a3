#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenDetails.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

/// The records behind every tween, sequence and delayed call, and the clock that advances them at the update step.
/// Records are pooled, never move, and keep their buffers, so that a steady game allocates nothing here. Removal
/// waits for the end of a step, so that a tween may kill or complete itself (or others) from its own callbacks. Main
/// thread only; the tween module's handles are its only callers.
class TweenPool {
public:
    /// A fresh top-level record (active, unstarted), created in this frame.
    static std::uint32_t Allocate(TweenKind kind, LifetimeId owner, float duration);
    /// A fresh value or rotation tween of `components` floats towards `end`, reading and writing `target` through
    /// `accessor` (which must outlive the record).
    static std::uint32_t AllocateValue(TweenKind kind, LifetimeId owner, float duration, const TweenAccessor& accessor,
                                       void* target, int components, const float* end);
    /// A fresh path tween through `waypoints`, reading and writing a `Vector3` of `target` through `accessor`.
    static std::uint32_t AllocatePath(LifetimeId owner, float duration, const TweenAccessor& accessor, void* target,
                                      std::span<const Vector3> waypoints, bool closed);
    /// The record that `index` had at `generation`, while it is active (not killed, not completed); else null.
    static TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    static TweenRecord& At(std::uint32_t index);

    /// Kills an active record; with `complete` it first jumps to its end (running OnComplete). OnKill runs unless the
    /// owner died. Infinite loops complete at the end of the current pass.
    static void Kill(std::uint32_t index, bool complete);
    /// Rewinds to the start, delay included when `includeDelay`, and plays.
    static void Restart(std::uint32_t index, bool includeDelay);
    /// Makes `child` part of `sequence` at `at` seconds of its time line; throws `InvalidOperationError` when
    /// either has started or the child is already nested.
    static void Nest(std::uint32_t sequence, std::uint32_t child, double at);

    /// Top-level records alive now, in creation order; indices may be killed meanwhile (check with `Find`).
    static std::size_t TopLevelCount();
    static std::uint32_t TopLevelAt(std::size_t position);

    /// Tweens, sequences and delayed calls that are alive (nested ones count with their sequence).
    static std::size_t LiveCount();
    /// Records that exist, in use or free.
    static std::size_t RecordCount();
    /// Creates free records until there are at least `count`, and room in the lists that track them.
    static void Reserve(std::size_t count);

    /// Advances every top-level record by the frame's scaled or unscaled time, then frees what ended.
    static void Step();
};

} // namespace engine
