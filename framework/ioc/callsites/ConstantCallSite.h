#pragma once

#include "framework/ioc/callsites/ICallSite.h"
#include "framework/ioc/callsites/ICallSiteVisitor.h"

namespace vantor::ioc {

/// The instance that was registered, always the same; no lifetime applies to it.
class ConstantCallSite final : public ICallSite {
public:
    explicit ConstantCallSite(ServiceObject implementationInstance)
        : _implementationInstance(std::move(implementationInstance)) {}

    CallSiteKind Kind() const override { return CallSiteKind::Constant; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitConstantCallSite(*this, scope);
    }

    const ServiceObject& ImplementationInstance() const { return _implementationInstance; }

private:
    ServiceObject _implementationInstance;
};

} // namespace vantor::ioc
