/*
 * Registers the default haptic service in the host's container, and later hands it its modules.
 * `TryConfigureDefaultService` must come first for the default to be found by
 * `TryRunDefaultService`, and a binding made before it wins.
 */
#include "toolkit/haptics/HapticService.h"

#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/haptics/CommonHapticService.h"
#include "toolkit/haptics/IHapticServiceEmphasisModule.h"
#include "toolkit/haptics/IHapticServiceModule.h"

namespace quillora {

bool HapticService::TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost) {
    vantor::ioc::IServiceContainer& container = appHost->ServiceContainer();
    if (vantor::ioc::ContainsAbstraction<IHapticService>(container)) {
        return false;
    }
    vantor::ioc::CreateService<CommonHapticService>(container).ExclusivelyBindTo<IHapticService>().AsSingleton();
    return true;
}

void HapticService::TryRunDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost) {
    vantor::ioc::IServiceContainer& container = appHost->ServiceContainer();
    auto service = std::dynamic_pointer_cast<CommonHapticService>(vantor::ioc::GetService<IHapticService>(container));
    // Another implementation of `IHapticService` fails the cast and is left alone; it gets no
    // `Run` call from here.
    if (service == nullptr) {
        return;
    }
    auto module = vantor::ioc::GetService<IHapticServiceModule>(container);
    // Asked for only with a device module, since `Run` ignores the emphasis module without one.
    auto emphasis = module != nullptr ? vantor::ioc::GetService<IHapticServiceEmphasisModule>(container) : nullptr;
    service->Run(std::move(module), std::move(emphasis));
}

} // namespace quillora
