#pragma once

#include <cstdint>

#include "engine/core/Lifetime.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenAccessor.h"

namespace engine {

struct TweenDetails;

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

/// One tween, sequence or delayed call of the pool: what every step reads, in a record small enough that a hundred
/// thousand of them fit the caches. The rest lives in its `TweenDetails`. Only the tween module reads it; game code
/// holds `Tween` handles.
struct TweenRecord {
    LifetimeId owner;
    double position = 0.0; // own time past the delay, loops included, seconds
    float start[4] = {};
    float end[4] = {};
    const TweenAccessor* accessor = nullptr; // none for sequences and calls
    void* target = nullptr;
    TweenDetails* details = nullptr; // set once by the pool, for the record's whole life
    float duration = 0.0f;           // one pass, seconds
    int loops = 1;                   // -1 for ever
    std::uint32_t generation = 1;
    TweenKind kind = TweenKind::Value;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    std::uint8_t components = 0;
    bool inUse : 1 = false;
    bool killed : 1 = false;
    bool nested : 1 = false; // a sequence's child, which its sequence steps
    bool paused : 1 = false;
    bool unscaled : 1 = false;
    bool started : 1 = false;
    bool delayDone : 1 = false;
    bool reachedEnd : 1 = false; // the OnComplete of the current pass ran
    bool completing : 1 = false;
    bool aged : 1 = false; // stepped in a frame after the one of its creation
    bool hasOnUpdate : 1 = false;
};

} // namespace engine
