#pragma once

#include <initializer_list>
#include <vector>

#include "framework/hosting/AppHostLayer.h"

namespace vantor {

/// Builds the layer sequences that plugins answer from `Layers()`.
class AppHostLayerUtils {
public:
    static std::vector<AppHostLayer> ToEnumerable(AppHostLayer layer) { return {layer}; }
    static std::vector<AppHostLayer> ToEnumerable(std::initializer_list<AppHostLayer> layers) { return layers; }
};

} // namespace vantor
