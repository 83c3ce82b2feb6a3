/*
 * Keeps the objects resolved on one scope and lets go of them when it is disposed. The cache with
 * its insertion order and the list of captured disposables share one recursive lock. Requests go
 * to the engine with this scope as their target; disposal runs under the lock, then the objects
 * are moved out and released after it.
 */
#include "framework/ioc/ServiceProviderEngineScope.h"

#include "engine/core/Errors.h"
#include "framework/ioc/ServiceProviderEngine.h"

namespace vantor::ioc {

std::shared_ptr<void> ServiceProviderEngineScope::GetService(const Type& serviceType) {
    if (IsDisposed()) {
        throw engine::ObjectDisposedError("IServiceProvider");
    }
    return _engine->GetService(serviceType, *this);
}

void ServiceProviderEngineScope::Dispose() {
    std::vector<std::pair<ServiceObject, IDisposable*>> captured;
    std::vector<ServiceObject> cached;
    {
        std::lock_guard lock(_lock);
        if (_disposed) {
            return;
        }
        // Set before the loop, because the recursive lock lets a captured object call back in: its
        // request is then refused, and a nested Dispose returns at once.
        _disposed = true;
        for (auto it = _captured.rbegin(); it != _captured.rend(); ++it) {
            it->second->Dispose();
        }
        captured.swap(_captured);
        for (auto it = _resolvedOrder.rbegin(); it != _resolvedOrder.rend(); ++it) {
            cached.push_back(std::move(_resolvedServices[*it]));
        }
        _resolvedServices.clear();
        _resolvedOrder.clear();
    }
    // Released outside the lock, newest first, so that a destructor may still ask the scope (and be refused).
    captured.clear();
    for (ServiceObject& service : cached) {
        service = {};
    }
}

bool ServiceProviderEngineScope::IsDisposed() const {
    std::lock_guard lock(_lock);
    return _disposed;
}

const ServiceObject* ServiceProviderEngineScope::FindResolved(const Type* key) const {
    const auto found = _resolvedServices.find(key);
    return found == _resolvedServices.end() ? nullptr : &found->second;
}

void ServiceProviderEngineScope::StoreResolved(const Type* key, ServiceObject service) {
    // Replacing an object under a known key adds no second entry to the order, so Dispose moves
    // each cached object out once.
    if (_resolvedServices.insert_or_assign(key, std::move(service)).second) {
        _resolvedOrder.push_back(key);
    }
}

void ServiceProviderEngineScope::CaptureDisposable(const ServiceObject& service) {
    // The scope is recognised by its IServiceProvider address here and its IDisposable address
    // below, as the two bases lie at different addresses.
    if (!service || service.pointer.get() == static_cast<IServiceProvider*>(this)) {
        return;
    }
    IDisposable* disposable = service.type->AsDisposable(service.pointer.get());
    if (disposable == nullptr || disposable == static_cast<IDisposable*>(this)) {
        return;
    }
    std::lock_guard lock(_lock);
    _captured.emplace_back(service, disposable);
}

} // namespace vantor::ioc
