/*
 * Drives the whole start as a chain of coroutines: `Run` goes through the layers, `RunLayer`
 * through the plugins and actions of one layer, and `RunActions` through one action list. Each
 * step is awaited before the next starts, so order is guaranteed and an exception skips all that
 * remains. Lists are copied before they are looped over, because other code can change them while
 * a step is suspended.
 */
#include "framework/hosting/CommonAppHost.h"

#include <vector>

#include "engine/core/Errors.h"
#include "framework/hosting/AppHost.h"

namespace vantor::application_host {

CommonAppHost::CommonAppHost(std::shared_ptr<ioc::ServiceContainer> container, std::shared_ptr<IAppSplash> splash,
                             std::shared_ptr<AppHostLayersCollection> layers,
                             std::shared_ptr<AppHostPluginsCollection> plugins,
                             std::shared_ptr<AppHostActionsCollection> actions)
    : _container(std::move(container)), _splash(std::move(splash)), _layers(std::move(layers)),
      _plugins(std::move(plugins)), _actions(std::move(actions)) {}

engine::Task<void> CommonAppHost::RunAsync(engine::CancellationToken cancellationToken) {
    return Run(shared_from_this(), std::move(cancellationToken));
}

// Static, with the host passed as a shared pointer: the coroutine frame then owns a share and
// keeps the host alive across every suspension.
engine::Task<void> CommonAppHost::Run(std::shared_ptr<CommonAppHost> self, engine::CancellationToken token) {
    // A finished run has let go of its plugins and actions; a second one would find nothing to run.
    if (self->_started) {
        throw engine::InvalidOperationError("The application host has already been run.");
    }
    // Set before the first await, so a second call is refused even while the first is suspended. A
    // run that fails later also counts as the one run.
    self->_started = true;
    AppHost::AttachAppHost(self);
    if (self->_splash != nullptr) {
        co_await self->_splash->ShowAsync(token);
    }
    const std::span<const AppHostLayer> sorted = self->_layers->Sorted();
    // The copy fixes the layers for this run: one added by a plugin or action during the loop is
    // not visited.
    const std::vector<AppHostLayer> layers(sorted.begin(), sorted.end());
    for (AppHostLayer layer : layers) {
        co_await RunLayer(self, layer, token);
    }
    co_await RunActions(self, self->_actions->GetAppInitializeActions(), token);
    if (self->_splash != nullptr) {
        co_await self->_splash->HideAsync(token);
    }
    co_await RunActions(self, self->_actions->GetAppLaunchActions(), token);

    // Reached only when every step succeeded; a failed run keeps its splash, plugins and actions.
    // A reset drops just this host's share, so a builder that is still alive keeps the plugins
    // too.
    self->_splash.reset();
    self->_plugins.reset();
    self->_actions->Clear();
    self->_actions.reset();
}

engine::Task<void> CommonAppHost::RunLayer(std::shared_ptr<CommonAppHost> self, AppHostLayer layer,
                                           engine::CancellationToken token) {
    std::vector<std::shared_ptr<IAppHostPlugin>> plugins;
    if (const AppHostLayerPluginsCollection* collection = self->_plugins->GetLayerPlugins(layer)) {
        // A layer that exists only through its actions has no collection, and the list then stays
        // empty.
        plugins.assign(collection->Plugins().begin(), collection->Plugins().end());
    }
    for (const std::shared_ptr<IAppHostPlugin>& plugin : plugins) {
        co_await plugin->ConfigureAsync(self, layer, token);
        token.ThrowIfCancellationRequested();
    }
    // At this point every plugin of the layer is configured and none has run on it yet.
    co_await RunActions(self, self->_actions->GetConfigureActions(layer), token);
    for (const std::shared_ptr<IAppHostPlugin>& plugin : plugins) {
        co_await plugin->RunAsync(self, layer, token);
        token.ThrowIfCancellationRequested();
    }
    co_await RunActions(self, self->_actions->GetRunActions(layer), token);
}

// The list is copied first: an action may add actions, and the list may grow under the loop.
engine::Task<void> CommonAppHost::RunActions(std::shared_ptr<CommonAppHost> self,
                                             const AppHostActionsCollection::ActionList* actions,
                                             engine::CancellationToken token) {
    // Null stands for a list with no actions.
    if (actions == nullptr) {
        co_return;
    }
    const AppHostActionsCollection::ActionList copy = *actions;
    for (const std::shared_ptr<IAppHostAction>& action : copy) {
        co_await action->Execute(self, token);
        token.ThrowIfCancellationRequested();
    }
}

} // namespace vantor::application_host
