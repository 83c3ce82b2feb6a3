#pragma once

#include <memory>

#include "toolkit/input/IBackButtonController.h"
#include "toolkit/input/ITouchesController.h"

namespace quillora {

/// The controllers that the user-input service runs with; each one absent is replaced by the default.
struct UserInputServiceConfig {
    std::shared_ptr<ITouchesController> TouchesController;
    std::shared_ptr<IBackButtonController> BackButtonController;
};

} // namespace quillora
