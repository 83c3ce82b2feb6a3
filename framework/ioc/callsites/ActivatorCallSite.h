/*
 * Describes making an object that needs no constructor arguments: it holds the type alone, and
 * Accept hands it to the visitor, which does the work.
 */
#pragma once

#include "framework/core/Type.h"
#include "framework/ioc/callsites/ICallSite.h"
#include "framework/ioc/callsites/ICallSiteVisitor.h"

namespace vantor::ioc {

/// A new object made by the type's parameterless constructor.
class ActivatorCallSite final : public ICallSite {
public:
    explicit ActivatorCallSite(const vantor::Type& implementationType) : _implementationType(&implementationType) {}

    CallSiteKind Kind() const override { return CallSiteKind::Activator; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitActivatorCallSite(*this, scope);
    }

    const vantor::Type& ImplementationType() const { return *_implementationType; }

private:
    // Held by address and not owned, so the type must outlive the plan.
    const vantor::Type* _implementationType;
};

} // namespace vantor::ioc
