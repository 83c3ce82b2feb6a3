#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Component;
}

namespace stowly::maps {

/// How the maps' floating buttons come and go: a pop in and a shrink out of the button's own object, on real time,
/// with the button as tween id (so that killing the button's tweens stops them).
class ButtonPop {
public:
    static constexpr float InSeconds = 0.3f;
    static constexpr float OutSeconds = 0.1f;

    /// Grows the object from its present scale to 1 in 0.3 s (out-back).
    static engine::Tween In(engine::Component& button);
    /// Shrinks the object to 0 in 0.1 s (in-quad) and deactivates it at the end, unless it died meanwhile.
    static engine::Tween Out(engine::Component& button);
};

} // namespace stowly::maps
