#pragma once

#include "engine/core/Ref.h"

namespace quillora {

class IBackButtonHandler;
class IUserInputService;

/// Registering back-button handlers through the service; both do nothing while it has no back-button controller.
class UserInputServiceExtensions {
public:
    UserInputServiceExtensions() = delete;

    static void AddBackButtonHandler(IUserInputService& service, engine::Ref<IBackButtonHandler> handler);
    static void RemoveBackButtonHandler(IUserInputService& service, engine::Ref<IBackButtonHandler> handler);
};

} // namespace quillora
