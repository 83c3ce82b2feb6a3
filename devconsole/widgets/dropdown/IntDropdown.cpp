/*
 * Gives whole-number dropdown items their decimal text and creates the dropdowns, either directly
 * in a container or inside a titled property row.
 */
#include "devconsole/widgets/dropdown/IntDropdown.h"

#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"

namespace vantor::devconsole {

std::string IntDropdownItemsCollection::GenerateItemText(const Item& item) const {
    return std::to_string(item.Value());
}

IntDropdown& IntDropdown::AddIntDropdown(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<IntDropdown>());
}

IntDropdown& IntDropdown::AddIntDropdownProperty(IConsoleContainerWidget& container, std::string title) {
    // The row is itself the container the dropdown is added to, so the row, not `container`, owns
    // the dropdown directly.
    return AddIntDropdown(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
}

} // namespace vantor::devconsole
