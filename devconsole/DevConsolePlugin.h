#pragma once

#include <functional>
#include <memory>

#include "devconsole/DevConsoleConfig.h"
#include "framework/hosting/IAppHostPlugin.h"

namespace vantor {
class Type;
}

namespace vantor::devconsole {

/// Plugs the console into the host: at Core it starts capturing the log; at CommonServices it registers the
/// console type (when the predicate allows) and then starts it. A predicate that says no leaves no console at all.
class DevConsolePlugin final : public IAppHostPlugin {
public:
    using Predicate = std::function<bool()>;

    /// `consoleType` is a class derived from `DevConsole` that the container can make; a null predicate allows.
    DevConsolePlugin(const Type& consoleType, std::shared_ptr<DevConsoleConfig> config, Predicate predicate);

    std::vector<AppHostLayer> Layers() const override;
    engine::Task<void> ConfigureAsync(std::shared_ptr<IAppHost> appHost, AppHostLayer layer,
                                      engine::CancellationToken cancellationToken) override;
    engine::Task<void> RunAsync(std::shared_ptr<IAppHost> appHost, AppHostLayer layer,
                                engine::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<DevConsoleConfig> _config;
    const Type* _consoleType;
    Predicate _predicate;
    bool _binded = false;
};

} // namespace vantor::devconsole
