#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace quillora::ui {

/// A list of like items made from its first item, the template: `Init` reuses the items it has, copies the template
/// for the rest and destroys the surplus. T is the items' component type. Main thread only.
template <class T>
class DuplicatesList : public engine::Component {
public:
    using ItemCallback = std::function<void(T&, int)>;

    /// Stored under "_items" (the first is the template).
    static void Describe(engine::TypeBuilder<DuplicatesList>& type) { type.Field("_items", &DuplicatesList::_items); }

    /// Makes the list `total` items long (1 or more: the template stays) and calls `initItem` (may be empty) for
    /// each with its index, in order, or with the template last when `isFirstItemProcessedLast`. New items are
    /// copies of the template under its parent.
    void Init(int total, const ItemCallback& initItem, bool isFirstItemProcessedLast = false) {
        if (_items.empty() || !_items.front()) {
            return;
        }
        T& first = *_items.front();
        if (initItem && !isFirstItemProcessedLast) {
            initItem(first, 0);
        }
        for (int index = 1; index < total; ++index) {
            const auto slot = static_cast<std::size_t>(index);
            if (slot >= _items.size()) {
                engine::SceneObject& copy =
                    engine::SceneObject::Instantiate(first.GetSceneObject(), first.GetSceneObject().Parent());
                _items.emplace_back(copy.GetComponent<T>());
            }
            if (initItem) {
                initItem(*_items[slot], index);
            }
        }
        if (initItem && isFirstItemProcessedLast) {
            initItem(first, 0);
        }
        while (_items.size() > static_cast<std::size_t>(std::max(total, 1))) {
            if (T* surplus = _items.back().Get()) {
                engine::SceneObject::Destroy(surplus->GetSceneObject());
            }
            _items.pop_back();
        }
    }

    int Count() const { return static_cast<int>(_items.size()); }
    T& operator[](int index) const { return *_items[static_cast<std::size_t>(index)]; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    /// Wiring from code, before creation (scene files set the same field).
    void SetItems(std::vector<engine::Ref<T>> items) { _items = std::move(items); }

protected:
    void HandleCreated() override {
        if (_items.empty()) {
            engine::Log::Error("{}: Set at least 1 item for Duplicates List to clone from!", GetSceneObject().Name());
        }
    }

private:
    std::vector<engine::Ref<T>> _items;
};

} // namespace quillora::ui
