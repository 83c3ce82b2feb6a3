/*
 * Gathers plugins, actions and a splash into shared collections and passes them to the host in
 * `Build()`. The host walks only the layer list, so adding a plugin or a run action also records
 * its layers there.
 */
#include "framework/hosting/CommonAppHostBuilder.h"

#include "framework/hosting/CommonAppHost.h"

namespace vantor::application_host {

CommonAppHostBuilder::CommonAppHostBuilder()
    : _layers(std::make_shared<AppHostLayersCollection>()), _plugins(std::make_shared<AppHostPluginsCollection>()),
      _actions(std::make_shared<AppHostActionsCollection>()) {}

ioc::IServiceContainer& CommonAppHostBuilder::ServiceContainer() {
    if (_container == nullptr) {
        _container = std::make_shared<ioc::ServiceContainer>();
    }
    return *_container;
}

IAppHostBuilder& CommonAppHostBuilder::SetApplicationSplash(std::shared_ptr<IAppSplash> splash) {
    _splash = std::move(splash);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    if (plugin != nullptr) {
        // This goes first because it throws on a duplicate type, and the layer list is then left
        // untouched.
        _plugins->AddPlugin(plugin);
        _layers->Add(plugin->Layers());
    }
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddRunAction(AppHostLayer layer, std::shared_ptr<IAppHostAction> action) {
    if (action != nullptr) {
        _actions->AddRunAction(layer, std::move(action));
        // Without this, a run action on a layer that no plugin names would never run.
        _layers->Add(layer);
    }
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddAppInitializeAction(std::shared_ptr<IAppHostAction> action) {
    if (action != nullptr) {
        // Initialise and launch actions belong to no layer, so the layer list stays as it is.
        _actions->AddAppInitializeAction(std::move(action));
    }
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddAppLaunchAction(std::shared_ptr<IAppHostAction> action) {
    if (action != nullptr) {
        _actions->AddAppLaunchAction(std::move(action));
    }
    return *this;
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    // Called for its side effect: it makes the container if nobody has asked for it yet, so the
    // host never gets a null one.
    ServiceContainer();
    // The pointers are copied, so plugins added afterwards reach the host's collections, while a
    // splash set afterwards does not.
    return std::make_shared<CommonAppHost>(_container, _splash, _layers, _plugins, _actions);
}

} // namespace vantor::application_host
