#pragma once

#include <memory>

#include "framework/ioc/ServiceSingleton.h"
#include "toolkit/haptics/IHapticService.h"

namespace vantor {
class IAppHost;
}

namespace quillora {

/// Where game code finds the haptic service (`HapticService::Instance()`, which must exist), and how the toolkit
/// plugin puts the default one in place and starts it. Main thread only.
class HapticService : public vantor::ioc::ServiceSingleton<IHapticService> {
public:
    /// False when the host's container binds `IHapticService` already; otherwise registers `CommonHapticService`
    /// (made by the container, bound exclusively, a singleton) and answers true. Called while the plugins configure.
    static bool TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost);
    /// When the bound service is a `CommonHapticService`, runs it with the device module and the emphasis module
    /// that the container binds, if any. Called while the plugins run.
    static void TryRunDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost);
};

} // namespace quillora
