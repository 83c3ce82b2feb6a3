/*
 * Turns each performance of an input action into one press for the inherited stack. Both
 * constructors end in Listen, which subscribes and then enables the action. The controller's
 * switch is read at each press, so turning it off doesn't disable the action.
 */
#include "toolkit/input/InputMapBackButtonController.h"

namespace quillora {

InputMapBackButtonController::InputMapBackButtonController()
    : _ownAction(std::make_unique<engine::InputAction>("BackButton", engine::InputActionType::Button,
                                                       std::vector<engine::InputBinding>{{BackKeyBinding}})) {
    Listen(*_ownAction);
}

// _ownAction stays null here, since the action belongs to the caller.
InputMapBackButtonController::InputMapBackButtonController(engine::InputAction& backButtonAction) {
    Listen(backButtonAction);
}

void InputMapBackButtonController::Listen(engine::InputAction& action) {
    action.performed.Subscribe(*this, &InputMapBackButtonController::OnBackButtonPerformed);
    action.Enable();
}

void InputMapBackButtonController::OnBackButtonPerformed(const engine::InputAction::CallbackContext&) {
    if (IsEnabled()) {
        PropagateBackButtonPressed();
    }
}

} // namespace quillora
