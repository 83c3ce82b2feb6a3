#pragma once

#include <memory>

#include "engine/input/InputAction.h"
#include "toolkit/input/BackButtonController.h"

namespace quillora {

/// The default back-button controller: a press is each performance of the back-button input action, offered to the
/// stack while the controller is on. It enables the action when made and listens to it for its whole life.
class InputMapBackButtonController final : public BackButtonController {
public:
    /// The binding of the action that the controller makes for itself when given none: the device's back key.
    static constexpr const char* BackKeyBinding = "<Keyboard>/escape";

    /// Over an action of its own, bound to the back key.
    InputMapBackButtonController();
    /// Over `backButtonAction`, which must outlive the controller (the toolkit's assets hold it for the run).
    explicit InputMapBackButtonController(engine::InputAction& backButtonAction);

private:
    void Listen(engine::InputAction& action);
    void OnBackButtonPerformed(const engine::InputAction::CallbackContext& context);

    std::unique_ptr<engine::InputAction> _ownAction;
};

} // namespace quillora
