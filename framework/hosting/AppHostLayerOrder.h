#pragma once

#include <vector>

namespace vantor::application_host {

/// Orders a host's layers for running: a stable insertion sort into descending order, by `key`.
class AppHostLayerOrder {
public:
    /// Each element moves left past every element smaller than it and stops at the first greater or equal one.
    template <class T, class Key>
    static void SortDescending(std::vector<T>& items, Key key) {
        for (std::size_t i = 1; i < items.size(); ++i) {
            T item = std::move(items[i]);
            std::size_t at = i;
            while (at > 0 && key(items[at - 1]) < key(item)) {
                items[at] = std::move(items[at - 1]);
                --at;
            }
            items[at] = std::move(item);
        }
    }
};

} // namespace vantor::application_host
