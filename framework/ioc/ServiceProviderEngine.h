#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceContainerOptions.h"
#include "framework/ioc/ServiceEntity.h"
#include "framework/ioc/ServiceEntityCollection.h"
#include "framework/ioc/ServiceProviderEngineScope.h"

namespace vantor::ioc {

class CallSiteChain;

/// The container proper: the registered services by implementation type, the services bound to each abstraction,
/// and the root scope. It answers for `IServiceProvider`, `IServiceContainer` and `IServiceScopeFactory` itself.
/// Any thread: its lock guards both maps and is held for one read or one registration at a time.
class ServiceProviderEngine final : public IServiceContainer {
public:
    explicit ServiceProviderEngine(const ServiceContainerOptions& options);
    /// Disposes the root scope.
    ~ServiceProviderEngine() override;
    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;

    bool ContainsAbstraction(const Type& abstraction) const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    /// Resolves on the root scope; `ObjectDisposedError` ("IServiceContainer") once disposed.
    std::shared_ptr<void> GetService(const Type& serviceType) override;
    /// Marks the engine disposed and disposes the root scope.
    void Dispose() override;

    /// Resolves `serviceType` on `scope`: the service bound last, or for a `ServiceList` every service bound to its
    /// element, in registration order; null when none (not an empty list).
    std::shared_ptr<void> GetService(const Type& serviceType, ServiceProviderEngineScope& scope);
    /// The plan of `entity`, built (within `chain`, when given) and cached on first need.
    const ICallSite& GetServiceCallSite(ServiceEntity& entity, ServiceProviderEngineScope& scope, CallSiteChain* chain);
    /// A copy of the services bound to `abstraction`, read under the lock.
    ServiceEntityCollection GetEntities(const Type& abstraction) const;

    ServiceProviderEngineScope& RootScope() { return *_rootScope; }
    const ServiceContainerOptions& Options() const { return _options; }
    bool IsDisposed() const { return _disposed.load(); }

private:
    void AddSelf(const Type& type, ServiceObject self);
    void Bind(ServiceEntity& entity);
    std::shared_ptr<void> ResolveAs(ServiceEntity& entity, const Type& abstraction, ServiceProviderEngineScope& scope);

    ServiceContainerOptions _options;
    std::unordered_map<const Type*, std::unique_ptr<ServiceEntity>> _implementations;
    std::unordered_map<const Type*, ServiceEntityCollection> _abstractions;
    mutable std::recursive_mutex _lock;
    std::atomic<bool> _disposed = false;
    std::unique_ptr<ServiceProviderEngineScope> _rootScope;
};

} // namespace vantor::ioc
