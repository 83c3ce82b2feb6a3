#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"

namespace engine {

/// How a looping tween begins each new cycle: from its start again, or back and forth.
enum class LoopType : std::uint8_t { Restart, Yoyo };

/// What a pooled tween record animates.
enum class TweenKind : std::uint8_t {
    Value,    // up to four floats between start and end
    Rotation, // a quaternion, the shortest way
    Path,     // a point along a Catmull-Rom path
    Sequence, // children at offsets of its own time
    Callback, // a call (a delayed call, or a sequence's callback)
};

/// A placed child of a sequence: a record and its start on the sequence's time line, seconds.
struct SequenceChild {
    std::uint32_t record;
    double at;
};

/// One tween, sequence or delayed call of the pool. Only the tween module reads it; game code holds `Tween` handles.
struct TweenRecord {
    static constexpr std::uint32_t NoParent = UINT32_MAX;

    // Identity
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    TweenKind kind = TweenKind::Value;
    LifetimeId owner;
    TweenId id;
    std::uint32_t parent = NoParent;
    std::int64_t createdFrame = 0;

    // Timing, seconds
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1; // -1 for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool delayDone = false;
    bool reachedEnd = false; // the OnComplete of the current pass ran
    bool completing = false;
    double delayElapsed = 0.0;
    double position = 0.0;  // own time past the delay, loops included
    double rendered = -1.0; // the time last rendered (sequences fire callbacks that it passes)
    int renderedLoop = 0;

    // Values
    int components = 0;
    float start[4] = {};
    float end[4] = {};
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
    CatmullRomPath path;
    std::vector<Vector3> waypoints; // as given; the path starts where the target is when the tween starts
    bool closedPath = false;

    // Sequences
    std::vector<SequenceChild> children;
    double lastAppendAt = 0.0;

    // Callbacks, owned by `owner`
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

} // namespace engine
