/*
 * Declares the operations that run resolution plans. A plan's Accept calls the method that matches
 * its own class, so the visitor gets the concrete type without a cast or a switch on the kind.
 */
#pragma once

#include "framework/ioc/ServiceObject.h"

namespace vantor::ioc {

// Declared and not included, because the call site headers include this one.
class ActivatorCallSite;
class ConstantCallSite;
class ConstructorCallSite;
class FactoryCallSite;
class ScopedCallSite;
class ServiceProviderEngineScope;
class SingletonCallSite;
class TransientCallSite;

/// One operation per kind of plan; each runs the plan on a scope and returns the object.
class ICallSiteVisitor {
public:
    virtual ~ICallSiteVisitor() = default;
    virtual ServiceObject VisitTransientCallSite(const TransientCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitScopedCallSite(const ScopedCallSite& callSite, ServiceProviderEngineScope& scope) = 0;
    // SingletonCallSite derives from ScopedCallSite but overrides Accept, so a singleton arrives
    // here and not at the scoped operation, which lets the visitor choose a different scope for
    // it.
    virtual ServiceObject VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                                   ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitConstantCallSite(const ConstantCallSite& callSite,
                                                ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitFactoryCallSite(const FactoryCallSite& callSite, ServiceProviderEngineScope& scope) = 0;
};

} // namespace vantor::ioc
