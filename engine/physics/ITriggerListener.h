#pragma once

namespace engine {

class Collider;

/// Implemented by components that want to hear of colliders entering and leaving a trigger collider on their own
/// object. Both calls come from the fixed physics step (or at once when the other collider is disabled or destroyed
/// while inside), on the main thread, only while the listening component is active and enabled. `other` is valid
/// within the call.
class ITriggerListener {
public:
    /// `other` started to overlap a trigger collider of this object.
    virtual void HandleTriggerEnter(Collider& other) = 0;
    /// `other` stopped overlapping it: moved away, or was disabled or destroyed while inside.
    virtual void HandleTriggerExit(Collider& other) = 0;

protected:
    ~ITriggerListener() = default;
};

} // namespace engine
