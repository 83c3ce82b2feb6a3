/*
 * Describes making an object through one given constructor, together with the service types that
 * its parameters need. The plan is plain data: Accept passes it to the visitor with the scope, and
 * the visitor does the resolving and the construction.
 */
#pragma once

#include <vector>

#include "framework/core/Type.h"
#include "framework/ioc/callsites/ICallSite.h"
#include "framework/ioc/callsites/ICallSiteVisitor.h"

namespace vantor::ioc {

/// A new object made by the chosen constructor, its parameters resolved first.
class ConstructorCallSite final : public ICallSite {
public:
    // The type and the constructor are kept by address, so both must outlive the plan; the vector
    // is its own, but the types it points to are not.
    ConstructorCallSite(const vantor::Type& implementationType, const ConstructorInfo& constructor,
                        std::vector<const vantor::Type*> serviceTypes)
        : _implementationType(&implementationType), _constructor(&constructor), _serviceTypes(std::move(serviceTypes)) {
    }

    CallSiteKind Kind() const override { return CallSiteKind::Constructor; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitConstructorCallSite(*this, scope);
    }

    const vantor::Type& ImplementationType() const { return *_implementationType; }
    const ConstructorInfo& Constructor() const { return *_constructor; }
    /// The services passed to the constructor, in parameter order.
    const std::vector<const vantor::Type*>& ServiceTypes() const { return _serviceTypes; }

private:
    const vantor::Type* _implementationType;
    const ConstructorInfo* _constructor;
    std::vector<const vantor::Type*> _serviceTypes;
};

} // namespace vantor::ioc
