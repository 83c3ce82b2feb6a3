#pragma once

#include "framework/core/IDisposable.h"
#include "framework/ioc/IServiceDescriptor.h"
#include "framework/ioc/IServiceProvider.h"

namespace vantor::ioc {

/// The registry through which the program's libraries find each other's services. Any thread may use it.
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    /// Whether at least one service is bound to `abstraction`.
    virtual bool ContainsAbstraction(const Type& abstraction) const = 0;
    /// Registers a service; `InvalidOperationError` on a duplicate implementation type or a binding that an
    /// exclusive one refuses (and then nothing of it is registered), `ObjectDisposedError` after disposal.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
};

} // namespace vantor::ioc
