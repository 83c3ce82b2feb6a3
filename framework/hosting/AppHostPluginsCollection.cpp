/*
 * Files each plugin by its concrete type, to refuse a second one of that type, and in the
 * collection of every layer it names. Layer collections are made on demand and sorted only when
 * `Sorted()` is read. Lookup by layer scans the list, so it works whether or not the list is
 * sorted.
 */
#include "framework/hosting/AppHostPluginsCollection.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/core/TypeNameHelper.h"
#include "framework/hosting/AppHostLayerOrder.h"

namespace vantor::application_host {

void AppHostPluginsCollection::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    if (plugin == nullptr) {
        return;
    }
    // Applied to a dereferenced plugin, `typeid` gives its concrete type; applied to the pointer,
    // it would give the same type for every plugin.
    const IAppHostPlugin& object = *plugin;
    const std::type_index type(typeid(object));
    if (_byType.contains(type)) {
        throw engine::InvalidOperationError(fmt::format("Failed to add plugin of type '{}' because it already exists.",
                                                        TypeNameHelper::GetTypeDisplayName(typeid(object))));
    }
    _byType.emplace(type, plugin);
    // A plugin that answers layers 3, 1, 3 is added once to 3 and once to 1; otherwise the host
    // would call it twice on layer 3.
    std::vector<AppHostLayer> distinct;
    for (AppHostLayer layer : plugin->Layers()) {
        if (std::find(distinct.begin(), distinct.end(), layer) == distinct.end()) {
            distinct.push_back(layer);
        }
    }
    for (AppHostLayer layer : distinct) {
        GetLayerPlugins(layer, true)->Add(plugin);
    }
}

AppHostLayerPluginsCollection* AppHostPluginsCollection::GetLayerPlugins(AppHostLayer layer, bool createIfNotExists) {
    for (const auto& collection : _layers) {
        if (collection->Layer() == layer) {
            return collection.get();
        }
    }
    if (!createIfNotExists) {
        return nullptr;
    }
    // Each collection sits behind its own pointer, so its address holds when the list grows or is
    // sorted.
    _layers.push_back(std::make_unique<AppHostLayerPluginsCollection>(layer));
    _sorted = false;
    return _layers.back().get();
}

const AppHostLayerPluginsCollection* AppHostPluginsCollection::GetLayerPlugins(AppHostLayer layer) const {
    for (const auto& collection : _layers) {
        if (collection->Layer() == layer) {
            return collection.get();
        }
    }
    return nullptr;
}

std::span<const std::unique_ptr<AppHostLayerPluginsCollection>> AppHostPluginsCollection::Sorted() {
    if (!_sorted) {
        AppHostLayerOrder::SortDescending(_layers, [](const std::unique_ptr<AppHostLayerPluginsCollection>& layer) {
            return static_cast<int>(layer->Layer());
        });
        _sorted = true;
    }
    return _layers;
}

} // namespace vantor::application_host
