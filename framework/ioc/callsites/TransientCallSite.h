/*
 * Wraps an inner plan and sends itself to the visitor's transient operation; unlike ScopedCallSite
 * it carries no cache key under which an earlier object could be found.
 */
#pragma once

#include <memory>

#include "framework/ioc/callsites/ICallSite.h"
#include "framework/ioc/callsites/ICallSiteVisitor.h"

namespace vantor::ioc {

/// A new object at every resolution, made by the inner plan.
class TransientCallSite final : public ICallSite {
public:
    explicit TransientCallSite(std::unique_ptr<ICallSite> callSite) : _callSite(std::move(callSite)) {}

    CallSiteKind Kind() const override { return CallSiteKind::Transient; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitTransientCallSite(*this, scope);
    }

    const ICallSite& CallSite() const { return *_callSite; }

private:
    // Owned, so the inner plan is destroyed with this one.
    std::unique_ptr<ICallSite> _callSite;
};

} // namespace vantor::ioc
