/*
 * Keeps no flag of its own: the state is read from and written to the event system, so a change
 * made to it elsewhere shows in IsEnabled too.
 */
#include "toolkit/input/UiEventsTouchesController.h"

#include "engine/canvas/EventSystem.h"

namespace quillora {

UiEventsTouchesController::UiEventsTouchesController(engine::EventSystem& eventSystem) : _eventSystem(eventSystem) {}

bool UiEventsTouchesController::IsEnabled() const {
    return _eventSystem && _eventSystem->Enabled();
}

void UiEventsTouchesController::SetIsEnabled(bool enabled) {
    if (_eventSystem) {
        _eventSystem->SetEnabled(enabled);
    }
}

} // namespace quillora
