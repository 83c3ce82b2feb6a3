#pragma once

#include <memory>

#include "framework/ioc/ServiceSingleton.h"
#include "toolkit/alerts/IAlertsService.h"

namespace vantor {
class IAppHost;
}

namespace quillora {

/// Where game code finds the alerts service (`AlertsService::Instance()`, which must exist), and how the toolkit
/// plugin puts the default one in place. Main thread only.
class AlertsService : public vantor::ioc::ServiceSingleton<IAlertsService> {
public:
    /// False when the host's container binds `IAlertsService` already; otherwise registers `CommonAlertsService`
    /// (made by the container, bound exclusively, a singleton) and answers true.
    static bool TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost);
};

} // namespace quillora
