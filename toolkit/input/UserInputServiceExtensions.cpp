/*
 * Forwards handler registration to the service's back-button controller, which is looked up anew
 * at each call.
 */
#include "toolkit/input/UserInputServiceExtensions.h"

#include <utility>

#include "toolkit/input/IBackButtonController.h"
#include "toolkit/input/IUserInputService.h"

namespace quillora {

void UserInputServiceExtensions::AddBackButtonHandler(IUserInputService& service,
                                                      engine::Ref<IBackButtonHandler> handler) {
    // The controller of the common service is null until that service runs; a handler added before
    // then is dropped, not kept for later.
    if (IBackButtonController* controller = service.BackButtonController()) {
        controller->Add(handler);
    }
}

void UserInputServiceExtensions::RemoveBackButtonHandler(IUserInputService& service,
                                                         engine::Ref<IBackButtonHandler> handler) {
    if (IBackButtonController* controller = service.BackButtonController()) {
        controller->Remove(handler);
    }
}

} // namespace quillora
