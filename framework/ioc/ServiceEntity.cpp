/*
 * Copies a descriptor's properties into an entity and publishes the plan later built for it, so
 * that readers can fetch the plan without taking the lock.
 */
#include "framework/ioc/ServiceEntity.h"

namespace vantor::ioc {

ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor)
    : ServiceEntity(descriptor.Lifetime(), descriptor.Bindings(), descriptor.ImplementationType(),
                    descriptor.ImplementationInstance(), descriptor.GetImplementationFactory()) {}

ServiceEntity::ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                             const vantor::Type* implementationType, ServiceObject implementationInstance,
                             ImplementationFactory implementationFactory)
    : _lifetime(lifetime), _bindings(std::move(bindings)), _implementationType(implementationType),
      _implementationInstance(std::move(implementationInstance)),
      _implementationFactory(std::move(implementationFactory)) {}

const ServiceBinding* ServiceEntity::FindBinding(const vantor::Type& abstraction) const {
    for (const ServiceBinding& binding : _bindings) {
        // Types are compared by address, which relies on one Type object per type.
        if (binding.Type == &abstraction) {
            return &binding;
        }
    }
    return nullptr;
}

void ServiceEntity::SetCallSite(std::unique_ptr<ICallSite> callSite) {
    // Replacing an earlier plan here would destroy it while other threads may still be running it.
    _ownedCallSite = std::move(callSite);
    // Stored after ownership is settled; the release pairs with the acquire in CallSite(), so a
    // reader that sees the pointer sees the finished plan.
    _callSite.store(_ownedCallSite.get(), std::memory_order_release);
}

} // namespace vantor::ioc
