/*
 * Holds the plugins of one fixed layer as shared owners. `Plugins()` gives a view into the vector
 * that `Add` grows, so a later `Add` can leave an earlier view dangling; copy the list before
 * adding.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/hosting/IAppHostLayerPluginsCollection.h"

namespace vantor::application_host {

/// The plugins added for one layer, in add order.
class AppHostLayerPluginsCollection final : public IAppHostLayerPluginsCollection {
public:
    explicit AppHostLayerPluginsCollection(AppHostLayer layer) : _layer(layer) {}

    AppHostLayer Layer() const { return _layer; }
    std::span<const std::shared_ptr<IAppHostPlugin>> Plugins() const override { return _plugins; }
    void Add(std::shared_ptr<IAppHostPlugin> plugin) { _plugins.push_back(std::move(plugin)); }

private:
    AppHostLayer _layer;
    std::vector<std::shared_ptr<IAppHostPlugin>> _plugins;
};

} // namespace vantor::application_host
