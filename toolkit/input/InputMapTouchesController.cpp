/*
 * Switching off disables the actions that the input system lists as enabled and keeps references
 * to them; switching on enables just those, so actions that were already off stay off.
 */
#include "toolkit/input/InputMapTouchesController.h"

#include "engine/input/InputSystem.h"

namespace quillora {

void InputMapTouchesController::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    if (enabled) {
        EnableDisabledActions();
    } else {
        DisableEnabledActions();
    }
}

void InputMapTouchesController::DisableEnabledActions() {
    // A second switch-off appends to the existing list instead of replacing it, so what the first
    // one disabled is still restored.
    if (!_inputActions) {
        _inputActions.emplace();
    }
    std::vector<engine::InputAction*> enabled;
    engine::InputSystem::ListEnabledActions(enabled);
    for (engine::InputAction* action : enabled) {
        action->Disable();
        _inputActions->emplace_back(action);
    }
}

void InputMapTouchesController::EnableDisabledActions() {
    if (!_inputActions) {
        return;
    }
    auto actions = std::move(*_inputActions);
    _inputActions.reset();
    for (const auto& action : actions) {
        // The reference tests false once its action has been destroyed.
        if (action) {
            action->Enable();
        }
    }
}

} // namespace quillora
