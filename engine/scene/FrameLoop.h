#pragma once

#include <cstdint>

namespace engine {

/// The steps of one frame, in order. Modules outside the scene (input, physics, routines, tweens, animation,
/// particles, navigation, layout, drawing) plug in as systems at their step; within a step they run in the order of
/// their `order` value, then of registration.
enum class FrameStep : std::uint8_t {
    Input,       // 1. device events, input actions, interface pointer events
    SceneLoads,  // 2. (scene runtime) finished loads, their hooks and notifications
    Start,       // 3. (scene runtime) HandleStarted of new components
    FixedUpdate, // 4. fixed physics steps, each after the components' HandleFixedUpdate
    Update,      // 5. after the components' HandleUpdate: routines and tasks, tweens, animators, particles, agents
    LateUpdate,  // 6. after the components' HandleLateUpdate: layout
    Draw,        // 7. drawing, then end-of-frame routines
    EndOfFrame,  // 8. (scene runtime) destruction
};

/// One module's work at a step of the frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// At `FixedUpdate`, called once per fixed step; elsewhere once per frame.
    virtual void Run(FrameStep step) = 0;
};

/// Runs frames. Main thread only.
class FrameLoop {
public:
    /// Plugs `system` in at `step`, after those of a lower `order`. Systems live for the whole run (they are statics
    /// of their modules). The scene runtime runs its components at order 0 of each step; a system that must run after
    /// them takes a positive order (routines 100, tweens 200, animators 300, particles 400, agents 500, layout 100,
    /// drawing 100, end-of-frame routines 200).
    static void Add(FrameStep step, int order, FrameSystem& system);

    /// Advances the clocks by `unscaledSeconds` and runs steps 1 to 8. Drawing runs only when `draw` is set (game
    /// logic never depends on it).
    static void RunFrame(double unscaledSeconds, bool draw);

    /// Wall-clock cost of the last frame, split into its logic (every step but drawing) and its drawing.
    struct Timings {
        double logicSeconds = 0.0;
        double drawSeconds = 0.0;
    };
    static Timings LastFrameTimings();

    /// Whether the current frame draws (valid during a frame).
    static bool IsDrawing();
    /// The step that runs now.
    static FrameStep CurrentStep();
};

} // namespace engine
