#pragma once

#include <cstddef>

namespace engine {

/// How a tween reads and writes its target through plain functions on an untyped pointer, so that the engine's own
/// tweens need no closure. Values travel as up to four floats, laid out as `TweenValue` writes them. Both functions
/// may throw; the pool logs what they throw.
struct TweenAccessor {
    void (*read)(void* target, float* out);
    void (*write)(void* target, const float* in);
    /// Bytes from the target's address that a write touches, fetched ahead when many tweens run; 0 for none.
    std::size_t targetSpan = 0;
};

} // namespace engine
