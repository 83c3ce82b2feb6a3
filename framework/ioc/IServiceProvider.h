#pragma once

#include <memory>

#include "framework/core/Type.h"

namespace vantor::ioc {

/// Hands out service objects by type.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    /// The service bound to `serviceType` (for a `ServiceList` type, all services bound to its element type), or
    /// null when none is. A result points at an object of `serviceType`. Errors as described by the container.
    virtual std::shared_ptr<void> GetService(const Type& serviceType) = 0;
};

/// Marks a provider that can make scopes; the container has one scope, its root, so it offers nothing more.
class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
};

} // namespace vantor::ioc
