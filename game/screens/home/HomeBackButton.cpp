/*
 * Forwards back-button handlers to the shared input service, which is looked up afresh for each
 * call.
 */
#include "game/screens/home/HomeBackButton.h"

#include "framework/hosting/AppHost.h"
#include "toolkit/input/IBackButtonHandler.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace stowly::home {

namespace {

quillora::IUserInputService* InputService() {
    // The host is tested first, so the service's Instance is not reached without an application;
    // Add and Remove take the null as nothing to do.
    return vantor::AppHost::Instance() != nullptr ? quillora::UserInputService::Instance() : nullptr;
}

} // namespace

void HomeBackButton::Add(engine::Ref<quillora::IBackButtonHandler> handler) {
    if (quillora::IUserInputService* service = InputService()) {
        quillora::UserInputServiceExtensions::AddBackButtonHandler(*service, handler);
    }
}

void HomeBackButton::Remove(engine::Ref<quillora::IBackButtonHandler> handler) {
    if (quillora::IUserInputService* service = InputService()) {
        quillora::UserInputServiceExtensions::RemoveBackButtonHandler(*service, handler);
    }
}

} // namespace stowly::home
