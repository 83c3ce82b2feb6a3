/*
 * Keeps the list of existing input actions and drives them once a frame: Update has InputDevices
 * take in its queued events, then updates the registered actions, which therefore see the new
 * frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

// The id tells whether the action still exists; check it before following the pointer.
struct Registered {
    InputAction* action;
    LifetimeId id;
};

struct SystemState {
    std::vector<Registered> actions;
    std::vector<Registered> snapshot; // reused every frame so that updating allocates nothing
    bool installed = false;
};

SystemState& State() {
    static SystemState state;
    return state;
}

class InputFrameSystem final : public FrameSystem {
public:
    void Run(FrameStep) override { InputSystem::Update(); }
};

} // namespace

void InputSystem::Install() {
    SystemState& state = State();
    if (state.installed) {
        return;
    }
    // Static, so that the system still exists when the frame loop runs it after this call.
    static InputFrameSystem system;
    FrameLoop::Add(FrameStep::Input, FrameOrder, system);
    state.installed = true;
}

void InputSystem::Update() {
    SystemState& state = State();
    InputDevices::BeginFrame();
    // Handlers may make and destroy actions while others update: walk a copy and skip the dead.
    state.snapshot = state.actions;
    // An action made by a handler is missing from the copy and gets its first update next frame.
    // One destroyed by a handler is still in the copy, and its id gets it skipped.
    for (const Registered& entry : state.snapshot) {
        if (entry.id.IsAlive()) {
            entry.action->Update();
        }
    }
}

void InputSystem::ListEnabledActions(std::vector<InputAction*>& actions) {
    actions.clear();
    for (const Registered& entry : State().actions) {
        if (entry.id.IsAlive() && entry.action->IsEnabled()) {
            actions.push_back(entry.action);
        }
    }
}

void InputSystem::Register(InputAction& action) {
    State().actions.push_back(Registered{&action, LifetimeId(action.GetLifetime())});
}

void InputSystem::Unregister(InputAction& action) {
    // Matches by address and does nothing when the action is not listed.
    std::erase_if(State().actions, [&](const Registered& entry) { return entry.action == &action; });
}

} // namespace engine
