/*
 * Binds the default alerts service into a host's container unless one is bound already.
 */
#include "toolkit/alerts/AlertsService.h"

#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "toolkit/alerts/CommonAlertsService.h"

namespace quillora {

bool AlertsService::TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost) {
    vantor::ioc::IServiceContainer& container = appHost->ServiceContainer();
    // Checked first so that an earlier binding wins; a repeated call on the same container also
    // answers false.
    if (vantor::ioc::ContainsAbstraction<IAlertsService>(container)) {
        return false;
    }
    vantor::ioc::CreateService<CommonAlertsService>(container).ExclusivelyBindTo<IAlertsService>().AsSingleton();
    return true;
}

} // namespace quillora
