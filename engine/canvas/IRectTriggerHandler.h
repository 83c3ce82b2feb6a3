#pragma once

namespace engine {

class RectTrigger;

/// Implemented by components that want to hear of rectangle triggers meeting a rectangle trigger on their own object.
/// Both calls come after the frame's layout (or at once when the other trigger is disabled or destroyed while
/// overlapping), on the main thread, only while the listening component is active and enabled. `other` is valid
/// within the call.
class IRectTriggerHandler {
public:
    /// `other` started to overlap a trigger of this object.
    virtual void HandleRectTriggerEnter(RectTrigger& other) = 0;
    /// `other` stopped overlapping it: moved away, or was disabled or destroyed while overlapping.
    virtual void HandleRectTriggerExit(RectTrigger& other) = 0;

protected:
    ~IRectTriggerHandler() = default;
};

} // namespace engine
