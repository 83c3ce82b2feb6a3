#pragma once

#include <memory>

#include "framework/core/Type.h"
#include "framework/ioc/callsites/ICallSite.h"
#include "framework/ioc/callsites/ICallSiteVisitor.h"

namespace vantor::ioc {

/// One object per scope, made by the inner plan on first request and kept in the scope's cache under `CacheKey`.
class ScopedCallSite : public ICallSite {
public:
    ScopedCallSite(std::unique_ptr<ICallSite> callSite, const vantor::Type* cacheKey)
        : _callSite(std::move(callSite)), _cacheKey(cacheKey) {}

    CallSiteKind Kind() const override { return CallSiteKind::Scope; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitScopedCallSite(*this, scope);
    }

    const ICallSite& CallSite() const { return *_callSite; }
    /// The service's implementation type.
    const vantor::Type* CacheKey() const { return _cacheKey; }

private:
    std::unique_ptr<ICallSite> _callSite;
    const vantor::Type* _cacheKey;
};

} // namespace vantor::ioc
