#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "toolkit/alerts/AlertOptions.h"
#include "toolkit/alerts/IAlert.h"

namespace quillora {

/// Short on-screen messages over an optional shade. Reached through `AlertsService::Instance()`. Main thread only.
class IAlertsService {
public:
    virtual ~IAlertsService() = default;
    /// Shows an alert; `NullReferenceError` ("Failed to get or create alerts controller.") when there is no alert
    /// canvas in the scenes and none can be made.
    virtual engine::Ref<IAlert> ShowAlert(const AlertOptions& options) = 0;
    /// Closes `alert`; nothing for an empty or gone one.
    virtual void CloseAlert(engine::Ref<IAlert> alert) = 0;
    /// Closes the earliest shown alert that is still active with exactly this tag; nothing when none has it.
    virtual void CloseAlert(std::string_view tag) = 0;
};

} // namespace quillora
