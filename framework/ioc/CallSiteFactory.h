#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/ioc/ServiceLifetime.h"
#include "framework/ioc/callsites/ICallSite.h"

namespace vantor {
struct ConstructorInfo;
}

namespace vantor::ioc {

class CallSiteChain;
class ServiceEntity;
class ServiceProviderEngine;
/// Builds resolution plans. Holds no state; the engine calls it with the entity's lock held.
class CallSiteFactory {
public:
    /// The plan of `entity`: its instance, else its factory, else its type's constructor, wrapped in its lifetime.
    /// `InvalidOperationError` for an entity with none of the three, and for the constructor errors below.
    static std::unique_ptr<ICallSite> CreateCallSite(ServiceProviderEngine& engine, ServiceEntity& entity,
                                                     ServiceProviderEngineScope& scope, CallSiteChain* chain);

    /// `callSite` wrapped in `lifetime` (a constant plan is returned as it is); `ArgumentOutOfRangeError`
    /// ("descriptorLifetime") for a value outside the enumeration.
    static std::unique_ptr<ICallSite> ApplyLifetime(std::unique_ptr<ICallSite> callSite, const Type* cacheKey,
                                                    ServiceLifetime lifetime);

    /// The plan that calls the best constructor of `type`: the one with the most parameters that all resolve, which
    /// must cover every other usable one (else the choice is ambiguous).
    static std::unique_ptr<ICallSite> CreateConstructorCallSite(ServiceProviderEngine& engine, const Type& type,
                                                                ServiceProviderEngineScope& scope,
                                                                CallSiteChain* chain);

    /// Whether `serviceType` can be resolved for `clientType`, building the plans it needs within `chain` (which
    /// throws on a cycle). When it can't and `throwIfServiceNotFound`, `InvalidOperationError`.
    static bool CheckCircularDependency(ServiceProviderEngine& engine, const Type& clientType, const Type& serviceType,
                                        ServiceProviderEngineScope& scope, CallSiteChain& chain,
                                        bool throwIfServiceNotFound);

private:
    static std::optional<std::vector<const Type*>> GetServiceTypes(ServiceProviderEngine& engine, const Type& type,
                                                                   const ConstructorInfo& constructor,
                                                                   ServiceProviderEngineScope& scope,
                                                                   CallSiteChain& chain);
};

} // namespace vantor::ioc
