#pragma once

#include "framework/ioc/ServiceObject.h"

namespace vantor::ioc {

class ICallSiteVisitor;
class ServiceProviderEngineScope;

/// The kinds of resolution plans.
enum class CallSiteKind : int {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6,
};

/// How to obtain one service's object: built once per registered service, then run for every resolution.
class ICallSite {
public:
    virtual ~ICallSite() = default;
    virtual CallSiteKind Kind() const = 0;
    /// Runs the visitor's operation for this kind on `scope` and returns the object it gives.
    virtual ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const = 0;
};

} // namespace vantor::ioc
