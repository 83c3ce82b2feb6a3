/*
 * Describes getting an object from a registered factory function, which Accept leaves to the
 * visitor to call.
 */
#pragma once

#include "framework/ioc/IServiceDescriptor.h"
#include "framework/ioc/callsites/ICallSite.h"
#include "framework/ioc/callsites/ICallSiteVisitor.h"

namespace vantor::ioc {

/// The object that the registered factory makes, given the resolving scope.
class FactoryCallSite final : public ICallSite {
public:
    // Taken by value and moved in, so the plan keeps its own function object and does not refer
    // back to the descriptor it came from.
    explicit FactoryCallSite(ImplementationFactory implementationFactory)
        : _implementationFactory(std::move(implementationFactory)) {}

    CallSiteKind Kind() const override { return CallSiteKind::Factory; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitFactoryCallSite(*this, scope);
    }

    const ImplementationFactory& GetImplementationFactory() const { return _implementationFactory; }

private:
    ImplementationFactory _implementationFactory;
};

} // namespace vantor::ioc
