/*
 * Puts the default input service in place in two steps: the first binds it in the host's container
 * unless the interface is bound already, the second fetches what is bound and starts it. Binding
 * has to come first, since the run step finds the service through the container.
 */
#include "toolkit/input/UserInputService.h"

#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/input/CommonUserInputService.h"

namespace quillora {

bool UserInputService::TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost) {
    vantor::ioc::IServiceContainer& container = appHost->ServiceContainer();
    if (vantor::ioc::ContainsAbstraction<IUserInputService>(container)) {
        return false;
    }
    vantor::ioc::CreateService<CommonUserInputService>(container).ExclusivelyBindTo<IUserInputService>().AsSingleton();
    return true;
}

void UserInputService::TryRunDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost,
                                            const UserInputServiceConfig& config) {
    auto service = vantor::ioc::GetService<IUserInputService>(appHost->ServiceContainer());
    // The cast gives null for another implementation or an empty result, and nothing is started
    // then.
    if (auto* common = dynamic_cast<CommonUserInputService*>(service.get())) {
        common->Run(config);
    }
}

} // namespace quillora
