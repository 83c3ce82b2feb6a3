/*
 * Forwards container calls to the one engine it owns, which is created once the constructor has
 * accepted the mode.
 */
#include "framework/ioc/ServiceContainer.h"

#include "engine/core/Errors.h"
#include "framework/ioc/ServiceProviderEngine.h"

namespace vantor::ioc {

ServiceContainer::ServiceContainer() : ServiceContainer(ServiceContainerOptions::Default()) {}

ServiceContainer::ServiceContainer(const ServiceContainerOptions& options) {
    // Checked before the engine is made, so a refused mode creates nothing.
    if (options.Mode() != ServiceContainerMode::RuntimeMultiThread) {
        throw engine::NotSupportedError("Mode");
    }
    _engine = std::make_unique<ServiceProviderEngine>(options);
}

// Defined here because deleting the engine through unique_ptr needs its complete type, which the
// header only declares.
ServiceContainer::~ServiceContainer() = default;

bool ServiceContainer::ContainsAbstraction(const Type& abstraction) const {
    return _engine->ContainsAbstraction(abstraction);
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
    _engine->AddService(descriptor);
}

std::shared_ptr<void> ServiceContainer::GetService(const Type& serviceType) {
    return _engine->GetService(serviceType);
}

void ServiceContainer::Dispose() {
    _engine->Dispose();
}

} // namespace vantor::ioc
