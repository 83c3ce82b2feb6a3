#pragma once

#include <memory>
#include <span>

#include "framework/hosting/IAppHostPlugin.h"

namespace vantor {

/// The plugins of one layer, in the order they were added.
class IAppHostLayerPluginsCollection {
public:
    virtual ~IAppHostLayerPluginsCollection() = default;
    virtual std::span<const std::shared_ptr<IAppHostPlugin>> Plugins() const = 0;
};

} // namespace vantor
