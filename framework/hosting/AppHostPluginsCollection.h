#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/hosting/AppHostLayerPluginsCollection.h"

namespace vantor::application_host {

/// A host's plugins: at most one per concrete type, sorted into one collection per layer.
class AppHostPluginsCollection {
public:
    /// Adds `plugin` to the collection of each distinct layer it names, in the order first named; null is ignored.
    /// `InvalidOperationError` when a plugin of the same concrete type is present, and then nothing is recorded.
    void AddPlugin(std::shared_ptr<IAppHostPlugin> plugin);

    /// The collection of `layer`, made (unsorting the list) when absent and `createIfNotExists`; else null.
    AppHostLayerPluginsCollection* GetLayerPlugins(AppHostLayer layer, bool createIfNotExists);
    /// The collection of `layer`, or null; never makes one.
    const AppHostLayerPluginsCollection* GetLayerPlugins(AppHostLayer layer) const;

    /// The layer collections, highest layer first.
    std::span<const std::unique_ptr<AppHostLayerPluginsCollection>> Sorted();

private:
    std::vector<std::unique_ptr<AppHostLayerPluginsCollection>> _layers;
    std::unordered_map<std::type_index, std::shared_ptr<IAppHostPlugin>> _byType;
    bool _sorted = true;
};

} // namespace vantor::application_host
