#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenId.h"

namespace engine {

/// A placed child of a sequence: a record and its start on the sequence's time line, seconds.
struct SequenceChild {
    std::uint32_t record;
    double at;
};

/// What a pooled tween needs only now and then: at its start, while it waits out its delay, when a callback fires,
/// and for paths and sequences. Kept apart from `TweenRecord` so that a step over many tweens stays in the caches.
/// Only the tween module reads it.
struct TweenDetails {
    TweenId id;
    std::int64_t createdFrame = 0;
    float delay = 0.0f;        // seconds
    double delayElapsed = 0.0; // seconds
    double rendered = -1.0;    // the time last rendered (sequences fire callbacks that it passes)
    int renderedLoop = 0;

    // Closures behind the generic accessor; the engine's own tweens leave them empty.
    std::function<void(float*)> get;
    std::function<void(const float*)> set;

    CatmullRomPath path;
    std::vector<Vector3> waypoints; // as given; the path starts where the target is when the tween starts
    bool closedPath = false;

    std::vector<SequenceChild> children;
    double lastAppendAt = 0.0;

    // Owned by the record's owner.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

} // namespace engine
