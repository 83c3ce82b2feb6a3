/*
 * Keeps each layer once and puts off sorting until `Sorted()` is read after a new layer came in.
 */
#include "framework/hosting/AppHostLayersCollection.h"

#include <algorithm>

#include "framework/hosting/AppHostLayerOrder.h"

namespace vantor::application_host {

void AppHostLayersCollection::Add(AppHostLayer layer) {
    if (std::find(_layers.begin(), _layers.end(), layer) != _layers.end()) {
        return;
    }
    _layers.push_back(layer);
    _sorted = false;
}

void AppHostLayersCollection::Add(std::span<const AppHostLayer> layers) {
    for (AppHostLayer layer : layers) {
        Add(layer);
    }
}

std::span<const AppHostLayer> AppHostLayersCollection::Sorted() {
    if (!_sorted) {
        AppHostLayerOrder::SortDescending(_layers, [](AppHostLayer layer) { return static_cast<int>(layer); });
        _sorted = true;
    }
    // This is a view of the member vector, so adding a new layer later can invalidate it or unsort
    // it.
    return _layers;
}

} // namespace vantor::application_host
