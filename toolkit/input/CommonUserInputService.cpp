/*
 * Fills two controller slots from the configuration, then fans one switch out to them. Until Run
 * is called both slots are null, so SetIsEnabled only stores its flag.
 */
#include "toolkit/input/CommonUserInputService.h"

#include "toolkit/input/InputMapBackButtonController.h"
#include "toolkit/input/InputMapTouchesController.h"

namespace quillora {

void CommonUserInputService::Run(const UserInputServiceConfig& config) {
    // Each slot is decided on its own: a configuration with just a back-button controller still
    // gets the default touches controller.
    _touchesController =
        config.TouchesController != nullptr ? config.TouchesController : std::make_shared<InputMapTouchesController>();
    _backButtonController = config.BackButtonController != nullptr ? config.BackButtonController
                                                                   : std::make_shared<InputMapBackButtonController>();
}

void CommonUserInputService::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_touchesController != nullptr) {
        _touchesController->SetIsEnabled(enabled);
    }
    if (_backButtonController != nullptr) {
        _backButtonController->SetIsEnabled(enabled);
    }
}

} // namespace quillora
