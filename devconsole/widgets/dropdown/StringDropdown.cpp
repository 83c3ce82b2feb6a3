/*
 * Creates text dropdowns, either directly in a container or inside a new titled property row,
 * which then is the container that owns the dropdown.
 */
#include "devconsole/widgets/dropdown/StringDropdown.h"

#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"

namespace vantor::devconsole {

StringDropdown& StringDropdown::AddStringDropdown(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<StringDropdown>());
}

StringDropdown& StringDropdown::AddStringDropdownProperty(IConsoleContainerWidget& container, std::string title) {
    return AddStringDropdown(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
}

} // namespace vantor::devconsole
