#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "devconsole/widgets/dropdown/DropdownItem.h"
#include "engine/core/Errors.h"

namespace vantor::devconsole {

/// The items of a console dropdown, in order, and beside them `OptionsList`: the very list the control shows, kept
/// in the same order. Items are shared, so that an item found by `IndexOf(item)` is that object. Main thread only.
template <class T>
class DropdownItemsCollection {
public:
    using ValueType = T;
    using Item = DropdownItem<T>;
    using ItemPtr = std::shared_ptr<Item>;

    DropdownItemsCollection() : _options(std::make_shared<engine::DropdownOptionList>()) {}
    virtual ~DropdownItemsCollection() = default;
    DropdownItemsCollection(const DropdownItemsCollection&) = delete;
    DropdownItemsCollection& operator=(const DropdownItemsCollection&) = delete;

    const std::shared_ptr<engine::DropdownOptionList>& OptionsList() const { return _options; }
    std::size_t Count() const { return _items.size(); }
    bool IsReadOnly() const { return false; }
    /// Throws `engine::ArgumentOutOfRangeError` past the end.
    const ItemPtr& operator[](std::size_t index) const { return _items.at(Checked(index)); }
    /// Replaces the item and its entry, without generating a text.
    void Set(std::size_t index, ItemPtr item) {
        Checked(index);
        (*_options)[index] = item->Option();
        _items[index] = std::move(item);
    }

    /// An item with no text gets `GenerateItemText`; returns the item.
    const ItemPtr& Add(ItemPtr item) { return Insert(_items.size(), std::move(item)); }
    const ItemPtr& Add(T value, std::string text = {}) {
        return Add(std::make_shared<Item>(std::move(value), std::move(text)));
    }
    /// As `Add`, at `index` (0 to `Count`); throws `engine::ArgumentOutOfRangeError` beyond.
    const ItemPtr& Insert(std::size_t index, ItemPtr item) {
        if (index > _items.size()) {
            throw engine::ArgumentOutOfRangeError("The dropdown item index is out of range.");
        }
        if (item->Text().empty()) {
            item->SetText(GenerateItemText(*item));
        }
        _options->insert(_options->begin() + static_cast<std::ptrdiff_t>(index), item->Option());
        return *_items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    const ItemPtr& Insert(std::size_t index, T value, std::string text = {}) {
        return Insert(index, std::make_shared<Item>(std::move(value), std::move(text)));
    }

    void RemoveAt(std::size_t index) {
        Checked(index);
        _options->erase(_options->begin() + static_cast<std::ptrdiff_t>(index));
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    }
    /// False when the item is not here.
    bool Remove(const Item& item) { return RemoveFound(IndexOf(item)); }
    /// Removes the first item holding `value`; false when none does.
    bool RemoveValue(const T& value) { return RemoveFound(IndexOf(value)); }
    void Clear() {
        _options->clear();
        _items.clear();
    }

    /// Position of that very item, or -1.
    int IndexOf(const Item& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i].get() == &item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    /// Position of the first item whose value equals `value`, or -1.
    virtual int IndexOf(const T& value) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i]->Value() == value) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

protected:
    /// The text an item without one shows: its value's text form.
    virtual std::string GenerateItemText(const Item& item) const = 0;

private:
    std::size_t Checked(std::size_t index) const {
        if (index >= _items.size()) {
            throw engine::ArgumentOutOfRangeError("The dropdown item index is out of range.");
        }
        return index;
    }
    bool RemoveFound(int index) {
        if (index < 0) {
            return false;
        }
        RemoveAt(static_cast<std::size_t>(index));
        return true;
    }

    std::shared_ptr<engine::DropdownOptionList> _options;
    std::vector<ItemPtr> _items;
};

} // namespace vantor::devconsole
