#pragma once

#include <string>

#include "devconsole/widgets/dropdown/DropdownBase.h"
#include "devconsole/widgets/dropdown/DropdownItemsCollection.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// Items of whole numbers; an item without text shows its number in decimal.
class IntDropdownItemsCollection final : public DropdownItemsCollection<int> {
protected:
    std::string GenerateItemText(const Item& item) const override;
};

/// A dropdown of whole numbers; reads 0 with nothing selected. Main thread only.
class IntDropdown final : public DropdownBase<IntDropdown, IntDropdownItemsCollection, int> {
public:
    static int UndefinedValue() { return 0; }
    static int IndexOfValue(const IntDropdownItemsCollection& items, int value) { return items.IndexOf(value); }

    /// A new dropdown appended to `container`, which owns it.
    static IntDropdown& AddIntDropdown(IConsoleContainerWidget& container);
    /// A property row titled `title` holding a new dropdown; returns the dropdown.
    static IntDropdown& AddIntDropdownProperty(IConsoleContainerWidget& container, std::string title);
};

} // namespace vantor::devconsole
