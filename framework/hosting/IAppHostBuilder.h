#pragma once

#include <memory>

#include "framework/hosting/AppHostLayer.h"
#include "framework/hosting/IAppHost.h"
#include "framework/hosting/IAppHostAction.h"
#include "framework/hosting/IAppHostPlugin.h"
#include "framework/hosting/IAppSplash.h"

namespace vantor {

/// Collects what a host will run. Every operation returns the builder so that calls chain; null arguments are
/// ignored. Filled and built once.
class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;
    /// The last call wins.
    virtual IAppHostBuilder& SetApplicationSplash(std::shared_ptr<IAppSplash> splash) = 0;
    /// `InvalidOperationError` when a plugin of the same concrete type was added before.
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) = 0;
    /// Runs after the plugins of `layer` ran; a layer may exist only through its run actions.
    virtual IAppHostBuilder& AddRunAction(AppHostLayer layer, std::shared_ptr<IAppHostAction> action) = 0;
    /// Runs after every layer, before the splash hides.
    virtual IAppHostBuilder& AddAppInitializeAction(std::shared_ptr<IAppHostAction> action) = 0;
    /// Runs after the splash hid.
    virtual IAppHostBuilder& AddAppLaunchAction(std::shared_ptr<IAppHostAction> action) = 0;
    /// The host, sharing what the builder collected.
    virtual std::shared_ptr<IAppHost> Build() = 0;
};

} // namespace vantor
