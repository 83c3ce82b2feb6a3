/*
 * Creates text fields inside a container, either directly or within a new titled row; the row is
 * added first and then serves as the container that owns the field.
 */
#include "devconsole/widgets/input/StringInputField.h"

#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"

namespace vantor::devconsole {

StringInputField& StringInputField::AddStringInputField(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<StringInputField>());
}

StringInputField& StringInputField::AddStringProperty(IConsoleContainerWidget& container, std::string title) {
    return AddStringInputField(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
}

} // namespace vantor::devconsole
