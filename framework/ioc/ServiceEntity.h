#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/ioc/IServiceDescriptor.h"
#include "framework/ioc/callsites/ICallSite.h"

namespace vantor::ioc {

/// One registered service: what its descriptor said, copied once, and the resolution plan built for it on first need.
class ServiceEntity {
public:
    explicit ServiceEntity(const IServiceDescriptor& descriptor);
    ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                  const vantor::Type* implementationType, ServiceObject implementationInstance,
                  ImplementationFactory implementationFactory);
    ServiceEntity(const ServiceEntity&) = delete;
    ServiceEntity& operator=(const ServiceEntity&) = delete;

    ServiceLifetime Lifetime() const { return _lifetime; }
    const std::vector<ServiceBinding>& Bindings() const { return _bindings; }
    const vantor::Type* ImplementationType() const { return _implementationType; }
    const ServiceObject& ImplementationInstance() const { return _implementationInstance; }
    const ImplementationFactory& GetImplementationFactory() const { return _implementationFactory; }

    /// The first binding to `abstraction`, or null.
    const ServiceBinding* FindBinding(const vantor::Type& abstraction) const;

    /// The cached plan, or null until one was stored. Any thread.
    const ICallSite* CallSite() const { return _callSite.load(std::memory_order_acquire); }
    /// Stores the plan; call with `Lock()` held and only while `CallSite()` is null.
    void SetCallSite(std::unique_ptr<ICallSite> callSite);
    /// Held while the plan is built (after a scope's lock, before the container's).
    std::recursive_mutex& Lock() const { return _lock; }

private:
    ServiceLifetime _lifetime;
    std::vector<ServiceBinding> _bindings;
    const vantor::Type* _implementationType;
    ServiceObject _implementationInstance;
    ImplementationFactory _implementationFactory;
    std::unique_ptr<ICallSite> _ownedCallSite;
    std::atomic<const ICallSite*> _callSite = nullptr;
    mutable std::recursive_mutex _lock;
};

} // namespace vantor::ioc
