#pragma once

#include <optional>
#include <string>

#include "devconsole/widgets/dropdown/DropdownBase.h"
#include "devconsole/widgets/dropdown/DropdownItemsCollection.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// Items of texts, compared exactly (case-sensitive); an item without text shows its value.
class StringDropdownItemsCollection final : public DropdownItemsCollection<std::string> {
protected:
    std::string GenerateItemText(const Item& item) const override { return item.Value(); }
};

/// A dropdown of texts; reads none with nothing selected, and looking up none selects nothing. Main thread only.
class StringDropdown final
    : public DropdownBase<StringDropdown, StringDropdownItemsCollection, std::optional<std::string>> {
public:
    static std::optional<std::string> UndefinedValue() { return std::nullopt; }
    static int IndexOfValue(const StringDropdownItemsCollection& items, const std::optional<std::string>& value) {
        return value ? items.IndexOf(*value) : -1;
    }

    /// A new dropdown appended to `container`, which owns it.
    static StringDropdown& AddStringDropdown(IConsoleContainerWidget& container);
    /// A property row titled `title` holding a new dropdown; returns the dropdown.
    static StringDropdown& AddStringDropdownProperty(IConsoleContainerWidget& container, std::string title);
};

} // namespace vantor::devconsole
