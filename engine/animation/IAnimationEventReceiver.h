#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

/// A component that listens to the events of the clips that an `Animator` on its own object plays. Each event
/// reaches every receiver on that object, enabled or not, once per pass of the clip over its time; a receiver picks
/// the events it knows by `functionName` and ignores the rest.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    /// Called on the main thread, during the animators' step of the frame (or inside `Animator::Update`).
    virtual void HandleAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

} // namespace engine
