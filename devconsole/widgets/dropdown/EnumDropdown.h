#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/IConsoleOpeningHandler.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"
#include "devconsole/widgets/dropdown/DropdownBase.h"
#include "devconsole/widgets/dropdown/DropdownItemsCollection.h"
#include "engine/core/types/EnumDescription.h"

namespace vantor::devconsole {

/// Items of an enumeration's members; an item without text shows the member's name.
template <engine::DescribedEnum T>
class EnumDropdownItemsCollection final : public DropdownItemsCollection<T> {
protected:
    std::string GenerateItemText(const typename DropdownItemsCollection<T>::Item& item) const override {
        return engine::EnumName(item.Value());
    }
};

/// A dropdown of an enumeration's members; reads the value 0 of T with nothing selected. Left empty, it fills
/// itself with every member and selects the first when the console opens or when a value or index is set; an
/// enumeration without members selects nothing. Main thread only.
template <engine::DescribedEnum T>
class EnumDropdown final : public DropdownBase<EnumDropdown<T>, EnumDropdownItemsCollection<T>, T>,
                           public IConsoleOpeningHandler {
    using Base = DropdownBase<EnumDropdown<T>, EnumDropdownItemsCollection<T>, T>;

public:
    static T UndefinedValue() { return T{}; }
    static int IndexOfValue(const EnumDropdownItemsCollection<T>& items, T value) { return items.IndexOf(value); }

    /// A new dropdown appended to `container`, which owns it.
    static EnumDropdown& AddEnumDropdown(IConsoleContainerWidget& container) {
        return container.AddOwnedWidget(std::make_unique<EnumDropdown>());
    }
    /// A property row titled `title` holding a new dropdown; returns the dropdown.
    static EnumDropdown& AddEnumDropdownProperty(IConsoleContainerWidget& container, std::string title) {
        return AddEnumDropdown(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
    }

    /// Appends every member, ordered by the unsigned magnitude of its value, named as described.
    EnumDropdown& AddAllEnumItems() {
        std::vector<std::pair<std::string, std::int64_t>> members = engine::EnumOf<T>().Values();
        // Insertion keeps members of equal value in the order they were described.
        for (std::size_t i = 1; i < members.size(); ++i) {
            for (std::size_t j = i; j > 0 && Magnitude(members[j]) < Magnitude(members[j - 1]); --j) {
                std::swap(members[j], members[j - 1]);
            }
        }
        for (const auto& [name, value] : members) {
            this->Items().Add(static_cast<T>(value), name);
        }
        return *this;
    }
    /// Removal leaves the selection as it is.
    EnumDropdown& RemoveItem(T value) {
        this->Items().RemoveValue(value);
        return *this;
    }
    EnumDropdown& RemoveItems(std::initializer_list<T> values) {
        for (T value : values) {
            RemoveItem(value);
        }
        return *this;
    }
    EnumDropdown& RemoveAllItems() {
        this->Items().Clear();
        return *this;
    }

    void OnConsoleOpening() override {
        if (this->Items().Count() == 0) {
            FillItems();
        }
    }

protected:
    static std::uint64_t Magnitude(const std::pair<std::string, std::int64_t>& member) {
        return static_cast<std::uint64_t>(member.second);
    }

    void FillItems() override {
        AddAllEnumItems();
        Base::SetSelectedItemIndex(this->Items().Count() > 0 ? 0 : -1, false, false);
    }
};

} // namespace vantor::devconsole
