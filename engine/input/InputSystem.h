#pragma once

#include <vector>

namespace engine {

class InputAction;

/// Runs input once a frame at the input step, after the platform's event pump: the devices take in what was queued,
/// then every enabled action reads its controls and raises its notifications. Main thread only.
class InputSystem {
public:
    /// Plugs input into the frame loop; calling it again does nothing.
    static void Install();

    /// One input step; the frame loop calls it once `Install` ran, tests may call it directly.
    static void Update();

    /// Fills `actions` (cleared first) with every enabled action, in the order they were made.
    static void ListEnabledActions(std::vector<InputAction*>& actions);

    /// Every action registers itself while it exists.
    static void Register(InputAction& action);
    static void Unregister(InputAction& action);

    /// The input step's place among the systems of the frame's first step: after the event pump (0).
    static constexpr int FrameOrder = 1;
};

} // namespace engine
