#pragma once

#include <memory>

#include "framework/hosting/AppHostActionsCollection.h"
#include "framework/hosting/AppHostLayersCollection.h"
#include "framework/hosting/AppHostPluginsCollection.h"
#include "framework/hosting/IAppHost.h"
#include "framework/hosting/IAppSplash.h"
#include "framework/ioc/ServiceContainer.h"

namespace vantor::application_host {

/// The host that a `CommonAppHostBuilder` builds. Its run attaches it as the process's one host, shows the splash,
/// walks the layers from the highest value down (configuring every plugin of a layer, then running them, then the
/// layer's run actions), runs the initialise actions, hides the splash and runs the launch actions. The token is
/// checked after every plugin step and every action. A failure ends the run at once: what follows does not run and
/// the splash stays up. Run once, on the main thread.
class CommonAppHost final : public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
public:
    CommonAppHost(std::shared_ptr<ioc::ServiceContainer> container, std::shared_ptr<IAppSplash> splash,
                  std::shared_ptr<AppHostLayersCollection> layers, std::shared_ptr<AppHostPluginsCollection> plugins,
                  std::shared_ptr<AppHostActionsCollection> actions);

    ioc::IServiceContainer& ServiceContainer() override { return *_container; }
    /// `InvalidOperationError` ("Another application host is already attached.") when another host is attached, and
    /// ("The application host has already been run.") on a second run; `OperationCanceledError` when
    /// `cancellationToken` was cancelled at a check.
    engine::Task<void> RunAsync(engine::CancellationToken cancellationToken) override;

    /// What the host still holds: after a completed run, only its layers and its container.
    const IAppSplash* ApplicationSplash() const { return _splash.get(); }
    const AppHostPluginsCollection* Plugins() const { return _plugins.get(); }
    const AppHostActionsCollection* Actions() const { return _actions.get(); }
    const AppHostLayersCollection* Layers() const { return _layers.get(); }

private:
    static engine::Task<void> Run(std::shared_ptr<CommonAppHost> self, engine::CancellationToken token);
    static engine::Task<void> RunLayer(std::shared_ptr<CommonAppHost> self, AppHostLayer layer,
                                       engine::CancellationToken token);
    static engine::Task<void> RunActions(std::shared_ptr<CommonAppHost> self,
                                         const AppHostActionsCollection::ActionList* actions,
                                         engine::CancellationToken token);

    std::shared_ptr<ioc::ServiceContainer> _container;
    std::shared_ptr<IAppSplash> _splash;
    std::shared_ptr<AppHostLayersCollection> _layers;
    std::shared_ptr<AppHostPluginsCollection> _plugins;
    std::shared_ptr<AppHostActionsCollection> _actions;
    bool _started = false;
};

} // namespace vantor::application_host
