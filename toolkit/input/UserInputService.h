#pragma once

#include <memory>

#include "framework/ioc/ServiceSingleton.h"
#include "toolkit/input/IUserInputService.h"
#include "toolkit/input/UserInputServiceConfig.h"

namespace vantor {
class IAppHost;
}

namespace quillora {

/// Where game code finds the user-input service (`UserInputService::Instance()`, null when none is bound), and how
/// the toolkit plugin puts the default one in place and starts it. Main thread only.
class UserInputService : public vantor::ioc::ServiceNullableSingleton<IUserInputService> {
public:
    /// False when the host's container binds `IUserInputService` already; otherwise registers
    /// `CommonUserInputService` (made by the container, bound exclusively, a singleton) and answers true.
    static bool TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost);
    /// When the bound service is a `CommonUserInputService`, runs it with `config`.
    static void TryRunDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost,
                                     const UserInputServiceConfig& config);
};

} // namespace quillora
