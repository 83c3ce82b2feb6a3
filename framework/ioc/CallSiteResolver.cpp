/*
 * Turns a resolution plan into a service object by walking its nested call sites. A lifetime
 * wrapper settles caching and disposal and hands this visitor to the inner plan through Accept;
 * the inner plan gets the object from a constructor, a factory or a ready instance. Constructor
 * parameters go back through the engine by type, in the same scope.
 */
#include "framework/ioc/CallSiteResolver.h"

#include <mutex>
#include <vector>

#include "framework/ioc/ServiceProviderEngine.h"
#include "framework/ioc/callsites/ActivatorCallSite.h"
#include "framework/ioc/callsites/ConstantCallSite.h"
#include "framework/ioc/callsites/ConstructorCallSite.h"
#include "framework/ioc/callsites/FactoryCallSite.h"
#include "framework/ioc/callsites/SingletonCallSite.h"
#include "framework/ioc/callsites/TransientCallSite.h"

namespace vantor::ioc {

ServiceObject CallSiteResolver::VisitTransientCallSite(const TransientCallSite& callSite,
                                                       ServiceProviderEngineScope& scope) {
    ServiceObject service = callSite.CallSite().Accept(*this, scope);
    // With the default options this is false, so the scope keeps no record of a transient object.
    if (scope.Engine().Options().CaptureDisposableTransientServices()) {
        scope.CaptureDisposable(service);
    }
    return service;
}

ServiceObject CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& callSite, ServiceProviderEngineScope& scope) {
    return ResolveCached(callSite, scope);
}

ServiceObject CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                       ServiceProviderEngineScope& scope) {
    // The root scope also reaches the inner plan, so a singleton's dependencies are resolved
    // there, whichever scope asked.
    return ResolveCached(callSite, scope.Engine().RootScope());
}

ServiceObject CallSiteResolver::ResolveCached(const ScopedCallSite& callSite, ServiceProviderEngineScope& scope) {
    // Held while the inner plan runs: a parameter cached in the same scope locks again on this
    // thread, so the mutex must be recursive.
    std::lock_guard lock(scope.Lock());
    if (const ServiceObject* cached = scope.FindResolved(callSite.CacheKey())) {
        return *cached;
    }
    ServiceObject service = callSite.CallSite().Accept(*this, scope);
    scope.CaptureDisposable(service);
    // Reached only on success; if the inner plan throws, nothing is stored and the next request
    // runs it again.
    scope.StoreResolved(callSite.CacheKey(), service);
    return service;
}

ServiceObject CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& callSite, ServiceProviderEngineScope&) {
    const vantor::Type& type = callSite.ImplementationType();
    // Requires at least one constructor, the first of which accepts an empty argument list.
    return ServiceObject{type.Constructors().front().invoke({}), &type};
}

ServiceObject CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                                         ServiceProviderEngineScope& scope) {
    std::vector<std::shared_ptr<void>> arguments;
    arguments.reserve(callSite.ServiceTypes().size());
    for (const vantor::Type* parameter : callSite.ServiceTypes()) {
        // The vector keeps the dependencies alive until the constructor has returned.
        arguments.push_back(scope.Engine().GetService(*parameter, scope));
    }
    return ServiceObject{callSite.Constructor().invoke(arguments), &callSite.ImplementationType()};
}

ServiceObject CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& callSite, ServiceProviderEngineScope&) {
    return callSite.ImplementationInstance();
}

ServiceObject CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& callSite,
                                                     ServiceProviderEngineScope& scope) {
    return callSite.GetImplementationFactory()(scope);
}

} // namespace vantor::ioc
