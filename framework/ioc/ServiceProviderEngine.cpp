/*
 * Registers services and resolves requests for them. A registration becomes a ServiceEntity, owned
 * by one map under its implementation type and listed in a second map under each abstraction it is
 * bound to. A request finds the entity bound last, gets its call site, runs that on the asking
 * scope with a CallSiteResolver, and converts the object to the requested type through the
 * binding's upcast. Both maps share one lock, which is released before an object is made, since
 * resolution works on a copied collection.
 */
#include "framework/ioc/ServiceProviderEngine.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/core/TypeNameHelper.h"
#include "framework/ioc/CallSiteFactory.h"
#include "framework/ioc/CallSiteResolver.h"
#include "framework/ioc/callsites/ConstantCallSite.h"

namespace vantor::ioc {

ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options)
    : _options(options), _rootScope(std::make_unique<ServiceProviderEngineScope>(*this)) {
    // Each call converts *this to the interface before the pointer is erased to void, because the
    // base subobjects may lie at different addresses. Borrowed leaves the container unowned, so it
    // does not keep itself alive.
    AddSelf(Type::Of<IServiceProvider>(), ServiceObject::Borrowed<IServiceProvider>(*this));
    AddSelf(Type::Of<IServiceContainer>(), ServiceObject::Borrowed<IServiceContainer>(*this));
    AddSelf(Type::Of<IServiceScopeFactory>(), ServiceObject::Borrowed<IServiceScopeFactory>(*this));
}

ServiceProviderEngine::~ServiceProviderEngine() {
    Dispose();
}

void ServiceProviderEngine::AddSelf(const Type& type, ServiceObject self) {
    // The stored pointer already is one to the interface, so the upcast returns it unchanged.
    const ServiceBinding binding{&type, ServiceBindingOptions::None, [](void* object, const Type&) { return object; }};
    auto entity = std::make_unique<ServiceEntity>(ServiceLifetime::Singleton, std::vector<ServiceBinding>{binding},
                                                  &type, self, ImplementationFactory());
    // With the plan set here, GetServiceCallSite finds it cached and does not ask CallSiteFactory
    // for one.
    entity->SetCallSite(std::make_unique<ConstantCallSite>(std::move(self)));
    Bind(*entity);
    _implementations.emplace(&type, std::move(entity));
}

bool ServiceProviderEngine::ContainsAbstraction(const Type& abstraction) const {
    std::lock_guard lock(_lock);
    const auto found = _abstractions.find(&abstraction);
    return found != _abstractions.end() && !found->second.Empty();
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    if (IsDisposed()) {
        throw engine::ObjectDisposedError("IServiceContainer");
    }
    auto entity = std::make_unique<ServiceEntity>(descriptor);
    std::lock_guard lock(_lock);
    if (_implementations.contains(entity->ImplementationType())) {
        throw engine::InvalidOperationError(
            fmt::format("Unable to add a new service of type '{}'. The service container already contains a service "
                        "with the same type.",
                        TypeNameHelper::GetTypeDisplayName(entity->ImplementationType())));
    }
    // Bind may throw to refuse the registration, so it runs before the entity is stored under its
    // implementation type.
    Bind(*entity);
    const Type* implementationType = entity->ImplementationType();
    _implementations.emplace(implementationType, std::move(entity));
}

// Checks every binding against what is stored before storing any, so that a refused registration leaves the maps as
// they were. Each binding is checked against the stored collection alone: an abstraction that one registration names
// twice holds that service once, under the options of its last binding.
void ServiceProviderEngine::Bind(ServiceEntity& entity) {
    std::vector<std::pair<const Type*, ServiceEntityCollection>> staged;
    for (const ServiceBinding& binding : entity.Bindings()) {
        const auto found = _abstractions.find(binding.Type);
        const ServiceEntityCollection existing =
            found != _abstractions.end() ? found->second : ServiceEntityCollection();
        staged.emplace_back(binding.Type, existing.CheckAndAdd(entity, binding));
    }
    for (auto& [abstraction, collection] : staged) {
        _abstractions.insert_or_assign(abstraction, std::move(collection));
    }
}

std::shared_ptr<void> ServiceProviderEngine::GetService(const Type& serviceType) {
    if (IsDisposed()) {
        throw engine::ObjectDisposedError("IServiceContainer");
    }
    return GetService(serviceType, *_rootScope);
}

void ServiceProviderEngine::Dispose() {
    // The flag goes up first, so that an object which asks the engine for a service while being
    // disposed gets ObjectDisposedError.
    _disposed.store(true);
    _rootScope->Dispose();
}

ServiceEntityCollection ServiceProviderEngine::GetEntities(const Type& abstraction) const {
    std::lock_guard lock(_lock);
    const auto found = _abstractions.find(&abstraction);
    return found == _abstractions.end() ? ServiceEntityCollection() : found->second;
}

std::shared_ptr<void> ServiceProviderEngine::GetService(const Type& serviceType, ServiceProviderEngineScope& scope) {
    const ServiceEntityCollection exact = GetEntities(serviceType);
    if (!exact.Empty()) {
        if (std::shared_ptr<void> service = ResolveAs(*exact.Last(), serviceType, scope)) {
            return service;
        }
    }
    const Type* element = serviceType.ElementType();
    if (element == nullptr) {
        return nullptr;
    }
    const ServiceEntityCollection all = GetEntities(*element);
    if (all.Empty()) {
        return nullptr;
    }
    std::vector<std::shared_ptr<void>> services;
    services.reserve(all.Count());
    for (std::size_t i = 0; i < all.Count(); ++i) {
        // A service that resolves to null keeps its place, so three bound services give a vector
        // of three entries.
        services.push_back(ResolveAs(*all.Item(i), *element, scope));
    }
    return serviceType.MakeList(std::move(services));
}

std::shared_ptr<void> ServiceProviderEngine::ResolveAs(ServiceEntity& entity, const Type& abstraction,
                                                       ServiceProviderEngineScope& scope) {
    CallSiteResolver resolver;
    const ServiceObject service = GetServiceCallSite(entity, scope, nullptr).Accept(resolver, scope);
    if (!service) {
        return nullptr;
    }
    if (service.guarded && !service.guard.IsAlive()) {
        throw engine::ObjectDisposedError(TypeNameHelper::GetTypeDisplayName(*service.type));
    }
    const ServiceBinding* binding = entity.FindBinding(abstraction);
    // The upcast turns the address of the object as its own type into that of the abstraction,
    // which can differ under multiple inheritance.
    void* viewed = binding == nullptr ? nullptr : binding->upcast(service.pointer.get(), *service.type);
    // The result shares ownership with the service object but points at the converted address; for
    // a borrowed object it owns nothing.
    return viewed == nullptr ? nullptr : std::shared_ptr<void>(service.pointer, viewed);
}

const ICallSite& ServiceProviderEngine::GetServiceCallSite(ServiceEntity& entity, ServiceProviderEngineScope& scope,
                                                           CallSiteChain* chain) {
    if (const ICallSite* cached = entity.CallSite()) {
        return *cached;
    }
    std::lock_guard lock(entity.Lock());
    // Another thread may have built the plan while this one waited for the lock, so the cache is
    // read again.
    if (const ICallSite* cached = entity.CallSite()) {
        return *cached;
    }
    // If the factory throws, nothing is cached and the next request tries again.
    entity.SetCallSite(CallSiteFactory::CreateCallSite(*this, entity, scope, chain));
    return *entity.CallSite();
}

} // namespace vantor::ioc
