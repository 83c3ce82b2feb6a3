#pragma once

#include <span>
#include <vector>

#include "framework/hosting/AppHostLayer.h"

namespace vantor::application_host {

/// The distinct layers that a host runs, highest first when read.
class AppHostLayersCollection {
public:
    /// Ignores a layer already present.
    void Add(AppHostLayer layer);
    void Add(std::span<const AppHostLayer> layers);

    /// The layers, highest first; layers of equal value cannot occur.
    std::span<const AppHostLayer> Sorted();
    std::size_t Count() const { return _layers.size(); }

private:
    std::vector<AppHostLayer> _layers;
    bool _sorted = true;
};

} // namespace vantor::application_host
