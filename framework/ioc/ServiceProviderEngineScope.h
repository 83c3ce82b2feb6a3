#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/core/IDisposable.h"
#include "framework/ioc/IServiceProvider.h"
#include "framework/ioc/ServiceObject.h"

namespace vantor::ioc {

class ServiceProviderEngine;

/// A cache of scoped objects and the disposable objects to dispose with it. The container has one, its root scope,
/// which also holds the singletons. Any thread; its lock is taken before an entity's and the container's.
class ServiceProviderEngineScope final : public IServiceProvider, public IDisposable {
public:
    explicit ServiceProviderEngineScope(ServiceProviderEngine& engine) : _engine(&engine) {}
    ~ServiceProviderEngineScope() override { Dispose(); }
    ServiceProviderEngineScope(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope& operator=(const ServiceProviderEngineScope&) = delete;

    ServiceProviderEngine& Engine() const { return *_engine; }

    /// Resolves on this scope; `ObjectDisposedError` ("IServiceProvider") once disposed.
    std::shared_ptr<void> GetService(const Type& serviceType) override;

    /// Disposes the captured objects, the last captured first, then drops the cache. Only the first call acts.
    void Dispose() override;
    bool IsDisposed() const;

    /// For the resolver: held while a scoped object is looked up or made.
    std::recursive_mutex& Lock() const { return _lock; }
    /// The cached object under `key`, or null; call with `Lock()` held.
    const ServiceObject* FindResolved(const Type* key) const;
    /// Caches `service` under `key`; call with `Lock()` held.
    void StoreResolved(const Type* key, ServiceObject service);
    /// Keeps `service` for disposal when it is disposable and not this scope.
    void CaptureDisposable(const ServiceObject& service);

private:
    ServiceProviderEngine* _engine;
    std::unordered_map<const Type*, ServiceObject> _resolvedServices;
    std::vector<const Type*> _resolvedOrder; // so that the cache empties in a fixed order, the newest first
    std::vector<std::pair<ServiceObject, IDisposable*>> _captured;
    bool _disposed = false;
    mutable std::recursive_mutex _lock;
};

} // namespace vantor::ioc
