#pragma once

#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/hosting/AppHostLayer.h"

namespace vantor {

class IAppHost;

/// How a library plugs into the host. A plugin on several layers is called once per layer, with that layer.
/// One plugin per concrete type.
class IAppHostPlugin {
public:
    virtual ~IAppHostPlugin() = default;
    /// Every layer the plugin works on (duplicates are ignored); must answer the same each time it is read.
    virtual std::vector<AppHostLayer> Layers() const = 0;
    /// Registers services in `appHost->ServiceContainer()`. Runs before any plugin of the same layer runs, after
    /// every plugin of every higher layer has run.
    virtual engine::Task<void> ConfigureAsync(std::shared_ptr<IAppHost> appHost, AppHostLayer layer,
                                              engine::CancellationToken cancellationToken) = 0;
    /// Starts the plugin's services; may resolve services of any plugin of the same or a higher layer.
    virtual engine::Task<void> RunAsync(std::shared_ptr<IAppHost> appHost, AppHostLayer layer,
                                        engine::CancellationToken cancellationToken) = 0;
};

} // namespace vantor
