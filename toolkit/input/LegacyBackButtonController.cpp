/*
 * Polls the back key on each update and forwards a press to the wrapped controller; the switch is
 * tested here because PropagateBackButtonPressed doesn't check it.
 */
#include "toolkit/input/LegacyBackButtonController.h"

#include "engine/input/Input.h"

namespace quillora {

void LegacyBackButtonController::HandleUpdate() {
    if (_controller.IsEnabled() && engine::Input::BackPressed()) {
        _controller.PropagateBackButtonPressed();
    }
}

} // namespace quillora
