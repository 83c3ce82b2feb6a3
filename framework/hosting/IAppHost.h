#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/ioc/IServiceContainer.h"

namespace vantor {

/// The frame that starts the game: it owns the service container and runs the plugins and actions in order.
class IAppHost {
public:
    virtual ~IAppHost() = default;
    /// The container in which plugins register and resolve services; lives as long as the host.
    virtual ioc::IServiceContainer& ServiceContainer() = 0;
    /// Runs everything once, on the main thread; ends faulted (or cancelled) at the first failure.
    virtual engine::Task<void> RunAsync(engine::CancellationToken cancellationToken) = 0;
};

} // namespace vantor
