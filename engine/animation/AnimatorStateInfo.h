#pragma once

#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace engine {

/// What a layer plays: read with `Animator::GetCurrentStateInfo` and `GetNextStateInfo`. An empty info (no state)
/// has both hashes 0.
struct AnimatorStateInfo {
    int fullPathHash = 0;  // hash of "Layer.State"
    int shortNameHash = 0; // hash of the state's name
    /// Seconds of play divided by the clip's length: 0.5 is halfway through the first pass. It keeps counting past
    /// 1 for every state, looping or not (2.25 is a quarter into the third pass).
    float normalizedTime = 0.0f;
    /// Seconds that one pass lasts at the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    /// Whether the state is called `name` (its own name, or "Layer.State").
    bool IsName(std::string_view name) const {
        const int hash = HashAnimatorName(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
};

} // namespace engine
