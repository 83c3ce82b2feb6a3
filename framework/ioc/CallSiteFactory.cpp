/*
 * Turns a service entity into a call site, the plan by which an instance is made. `CreateCallSite`
 * picks the kind of plan and `ApplyLifetime` wraps it. For a type built by constructor,
 * `CreateConstructorCallSite` tries the constructors from most to fewest parameters, and
 * `GetServiceTypes` asks `CheckCircularDependency` about each parameter. That check has the engine
 * plan the parameter's own services with the same chain, which is how a cycle is found before
 * anything is constructed.
 */
#include "framework/ioc/CallSiteFactory.h"

#include <algorithm>
#include <numeric>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/core/TypeNameHelper.h"
#include "framework/ioc/CallSiteChain.h"
#include "framework/ioc/ServiceEntity.h"
#include "framework/ioc/ServiceProviderEngine.h"
#include "framework/ioc/callsites/ActivatorCallSite.h"
#include "framework/ioc/callsites/ConstantCallSite.h"
#include "framework/ioc/callsites/ConstructorCallSite.h"
#include "framework/ioc/callsites/FactoryCallSite.h"
#include "framework/ioc/callsites/SingletonCallSite.h"
#include "framework/ioc/callsites/TransientCallSite.h"

namespace vantor::ioc {
namespace {

// Used for the ambiguity message; a type Foo with two parameters reads like "Foo(A, B)".
std::string Signature(const Type& type, const std::vector<const Type*>& parameterTypes) {
    std::string signature = TypeNameHelper::GetTypeDisplayName(type, false) + "(";
    for (std::size_t i = 0; i < parameterTypes.size(); ++i) {
        signature += (i == 0 ? "" : ", ") + TypeNameHelper::GetTypeDisplayName(*parameterTypes[i]);
    }
    return signature + ")";
}

// True when every type in `other` also occurs in `best`. Order and repeats do not count: {A, B}
// covers {B, B}, and an empty `other` is always covered.
bool Covers(const std::vector<const Type*>& best, const std::vector<const Type*>& other) {
    return std::all_of(other.begin(), other.end(), [&best](const Type* parameter) {
        return std::find(best.begin(), best.end(), parameter) != best.end();
    });
}

} // namespace

std::unique_ptr<ICallSite> CallSiteFactory::CreateCallSite(ServiceProviderEngine& engine, ServiceEntity& entity,
                                                           ServiceProviderEngineScope& scope, CallSiteChain* chain) {
    // An instance takes precedence over a factory, and a factory over a type. It is returned
    // without a lifetime wrapper, since the object already exists.
    if (entity.ImplementationInstance()) {
        return std::make_unique<ConstantCallSite>(entity.ImplementationInstance());
    }
    std::unique_ptr<ICallSite> callSite;
    if (entity.GetImplementationFactory()) {
        callSite = std::make_unique<FactoryCallSite>(entity.GetImplementationFactory());
    } else if (entity.ImplementationType() != nullptr) {
        callSite = CreateConstructorCallSite(engine, *entity.ImplementationType(), scope, chain);
    } else {
        throw engine::InvalidOperationError("Invalid service descriptor.");
    }
    return ApplyLifetime(std::move(callSite), entity.ImplementationType(), entity.Lifetime());
}

std::unique_ptr<ICallSite> CallSiteFactory::ApplyLifetime(std::unique_ptr<ICallSite> callSite, const Type* cacheKey,
                                                          ServiceLifetime lifetime) {
    // A constant yields its one object whatever the lifetime, so wrapping it would add nothing.
    if (callSite->Kind() == CallSiteKind::Constant) {
        return callSite;
    }
    switch (lifetime) {
    case ServiceLifetime::Singleton:
        return std::make_unique<SingletonCallSite>(std::move(callSite), cacheKey);
    case ServiceLifetime::Scoped:
        return std::make_unique<ScopedCallSite>(std::move(callSite), cacheKey);
    case ServiceLifetime::Transient:
        return std::make_unique<TransientCallSite>(std::move(callSite));
    }
    // Reached only by a value that no case names, such as one cast from an integer.
    throw engine::ArgumentOutOfRangeError("descriptorLifetime");
}

std::unique_ptr<ICallSite> CallSiteFactory::CreateConstructorCallSite(ServiceProviderEngine& engine, const Type& type,
                                                                      ServiceProviderEngineScope& scope,
                                                                      CallSiteChain* chain) {
    const std::span<const ConstructorInfo> constructors = type.Constructors();
    if (constructors.empty()) {
        throw engine::InvalidOperationError(
            fmt::format("A suitable constructor for type '{}' could not be located. Ensure the type is concrete and "
                        "services are registered for all parameters of a public constructor.",
                        TypeNameHelper::GetTypeDisplayName(type)));
    }
    // With no parameters there is nothing to resolve and no way into a cycle, so the chain is not
    // needed.
    if (constructors.size() == 1 && constructors[0].parameterTypes.empty()) {
        return std::make_unique<ActivatorCallSite>(type);
    }
    // Indexes are sorted because the constructors are read-only here. Parameter counts 1, 3, 3
    // give the order 1, 2, 0; the index breaks ties because `std::sort` is not stable.
    std::vector<std::size_t> order(constructors.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Most parameters first; equal counts keep their declared order.
    std::sort(order.begin(), order.end(), [&constructors](std::size_t a, std::size_t b) {
        const std::size_t countA = constructors[a].parameterTypes.size();
        const std::size_t countB = constructors[b].parameterTypes.size();
        return countA != countB ? countA > countB : a < b;
    });

    // A call without a chain starts a resolution and uses its own; a nested call must share the
    // caller's, or a cycle through several types would go unseen.
    CallSiteChain ownChain;
    CallSiteChain& path = chain != nullptr ? *chain : ownChain;
    // Entered before any parameter is looked at, so that a parameter leading back to `type` finds
    // it here and throws.
    path.Add(type);
    const ConstructorInfo* best = nullptr;
    std::vector<const Type*> bestTypes;
    for (std::size_t index : order) {
        std::optional<std::vector<const Type*>> serviceTypes =
            GetServiceTypes(engine, type, constructors[index], scope, path);
        if (!serviceTypes) {
            continue;
        }
        // The first constructor that can be satisfied has the most parameters and wins. The rest
        // are still checked: after (A, B), a constructor (A) is covered and passed over, while (C)
        // makes the choice ambiguous and throws.
        if (best == nullptr) {
            best = &constructors[index];
            bestTypes = std::move(*serviceTypes);
        } else if (!Covers(bestTypes, *serviceTypes)) {
            throw engine::InvalidOperationError(fmt::format(
                "Unable to activate type '{}'. The following constructors are ambiguous:\n{}\n{}",
                TypeNameHelper::GetTypeDisplayName(type), Signature(type, bestTypes), Signature(type, *serviceTypes)));
        }
    }
    if (best == nullptr) {
        throw engine::InvalidOperationError(
            fmt::format("No constructor for type '{}' can be instantiated using services from the service container "
                        "and default values.",
                        TypeNameHelper::GetTypeDisplayName(type)));
    }
    // Taken out once its parameters are planned, so that another service in the same resolution
    // may need `type` too without being taken for a cycle.
    path.Remove(type);
    return std::make_unique<ConstructorCallSite>(type, *best, std::move(bestTypes));
}

// Gives the constructor's parameter types in declared order, or nothing when a required service is
// missing.
std::optional<std::vector<const Type*>>
CallSiteFactory::GetServiceTypes(ServiceProviderEngine& engine, const Type& type, const ConstructorInfo& constructor,
                                 ServiceProviderEngineScope& scope, CallSiteChain& chain) {
    // When defaults may be injected, a missing service does not rule a constructor out, so the one
    // with the most parameters is chosen.
    const bool existenceRequired = !engine.Options().AllowToInjectDefaults();
    std::vector<const Type*> serviceTypes;
    for (const Type* parameter : constructor.parameterTypes) {
        serviceTypes.push_back(parameter);
        // The call must stay on the left of `&&`: it also plans the parameter and detects cycles,
        // which is needed even when the service may be missing.
        if (!CheckCircularDependency(engine, type, *parameter, scope, chain, false) && existenceRequired) {
            return std::nullopt;
        }
    }
    return serviceTypes;
}

// Tells whether `serviceType` can be supplied, and has the engine plan it on the way. A cycle
// shows as an exception from the chain, not as false.
bool CallSiteFactory::CheckCircularDependency(ServiceProviderEngine& engine, const Type& clientType,
                                              const Type& serviceType, ServiceProviderEngineScope& scope,
                                              CallSiteChain& chain, bool throwIfServiceNotFound) {
    const ServiceEntityCollection exact = engine.GetEntities(serviceType);
    if (!exact.Empty()) {
        // When a service was registered several times, the last entity is used for a single
        // parameter.
        engine.GetServiceCallSite(*exact.Last(), scope, &chain);
        return true;
    }
    // A collection type with no entity of its own is served from the entities of its element type.
    // All of them are planned, since any one could close a cycle; with none, the collection counts
    // as not found.
    if (const Type* element = serviceType.ElementType()) {
        const ServiceEntityCollection all = engine.GetEntities(*element);
        if (!all.Empty()) {
            for (std::size_t i = 0; i < all.Count(); ++i) {
                engine.GetServiceCallSite(*all.Item(i), scope, &chain);
            }
            return true;
        }
    }
    // `GetServiceTypes` passes false, because a missing service only rules out one constructor
    // there and another may still fit.
    if (throwIfServiceNotFound) {
        throw engine::InvalidOperationError(fmt::format(
            "Unable to resolve service for type '{}' that required to activate another service of type "
            "'{}'.",
            TypeNameHelper::GetTypeDisplayName(serviceType), TypeNameHelper::GetTypeDisplayName(clientType)));
    }
    return false;
}

} // namespace vantor::ioc
