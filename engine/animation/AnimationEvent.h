#pragma once

#include <string>

namespace engine {

/// A named moment of a clip, handed to the receivers on the animated object when the clip's time passes it. The
/// arguments are optional in the asset: absent ones read as empty, 0 and 0.
struct AnimationEvent {
    float time = 0.0f; // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

} // namespace engine
