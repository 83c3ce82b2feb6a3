#pragma once

#include "framework/ioc/callsites/ICallSiteVisitor.h"

namespace vantor::ioc {

/// Runs plans. Holds no state: everything it needs comes with the scope.
class CallSiteResolver final : public ICallSiteVisitor {
public:
    ServiceObject VisitTransientCallSite(const TransientCallSite& callSite, ServiceProviderEngineScope& scope) override;
    /// Under the scope's lock, so that the object is made once even when first asked for from two threads.
    ServiceObject VisitScopedCallSite(const ScopedCallSite& callSite, ServiceProviderEngineScope& scope) override;
    /// The scoped rule on the root scope.
    ServiceObject VisitSingletonCallSite(const SingletonCallSite& callSite, ServiceProviderEngineScope& scope) override;
    ServiceObject VisitActivatorCallSite(const ActivatorCallSite& callSite, ServiceProviderEngineScope& scope) override;
    /// Resolves each parameter in order, then calls the constructor; its own errors pass through unchanged.
    ServiceObject VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                           ServiceProviderEngineScope& scope) override;
    ServiceObject VisitConstantCallSite(const ConstantCallSite& callSite, ServiceProviderEngineScope& scope) override;
    ServiceObject VisitFactoryCallSite(const FactoryCallSite& callSite, ServiceProviderEngineScope& scope) override;

private:
    ServiceObject ResolveCached(const ScopedCallSite& callSite, ServiceProviderEngineScope& scope);
};

} // namespace vantor::ioc
