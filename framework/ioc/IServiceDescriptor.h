#pragma once

#include <functional>
#include <vector>

#include "framework/ioc/ServiceBinding.h"
#include "framework/ioc/ServiceObject.h"

namespace vantor::ioc {

class IServiceProvider;

/// Makes a service object; receives the scope that resolves, as its provider.
using ImplementationFactory = std::function<ServiceObject(IServiceProvider& provider)>;

/// What one registration hands to the container. The container reads each property once.
class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;
    virtual ServiceLifetime Lifetime() const = 0;
    /// The type that the service is registered under (at most one service per type); null when unknown.
    virtual const Type* ImplementationType() const = 0;
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    /// A ready object, or empty.
    virtual ServiceObject ImplementationInstance() const = 0;
    /// A factory, or empty.
    virtual ImplementationFactory GetImplementationFactory() const = 0;
};

} // namespace vantor::ioc
