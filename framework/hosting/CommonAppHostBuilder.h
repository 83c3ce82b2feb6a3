#pragma once

#include <memory>

#include "framework/hosting/AppHostActionsCollection.h"
#include "framework/hosting/AppHostLayersCollection.h"
#include "framework/hosting/AppHostPluginsCollection.h"
#include "framework/hosting/IAppHostBuilder.h"
#include "framework/ioc/ServiceContainer.h"

namespace vantor::application_host {

/// The builder of a `CommonAppHost`. The host it builds shares its collections and container and outlives it.
class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    CommonAppHostBuilder();

    /// The container that the host will own, made with default options on first access.
    ioc::IServiceContainer& ServiceContainer();
    /// The splash set last, or null.
    const std::shared_ptr<IAppSplash>& ApplicationSplash() const { return _splash; }

    IAppHostBuilder& SetApplicationSplash(std::shared_ptr<IAppSplash> splash) override;
    /// `Layers()` is read twice: once for the plugin collections, once for the layers.
    IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) override;
    IAppHostBuilder& AddRunAction(AppHostLayer layer, std::shared_ptr<IAppHostAction> action) override;
    IAppHostBuilder& AddAppInitializeAction(std::shared_ptr<IAppHostAction> action) override;
    IAppHostBuilder& AddAppLaunchAction(std::shared_ptr<IAppHostAction> action) override;
    std::shared_ptr<IAppHost> Build() override;

private:
    std::shared_ptr<ioc::ServiceContainer> _container;
    std::shared_ptr<IAppSplash> _splash;
    std::shared_ptr<AppHostLayersCollection> _layers;
    std::shared_ptr<AppHostPluginsCollection> _plugins;
    std::shared_ptr<AppHostActionsCollection> _actions;
};

} // namespace vantor::application_host
