#pragma once

#include "framework/ioc/callsites/ScopedCallSite.h"

namespace vantor::ioc {

/// One object for the whole container: the scoped rule, applied on the root scope whatever scope asks.
class SingletonCallSite final : public ScopedCallSite {
public:
    using ScopedCallSite::ScopedCallSite;

    CallSiteKind Kind() const override { return CallSiteKind::Singleton; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitSingletonCallSite(*this, scope);
    }
};

} // namespace vantor::ioc
