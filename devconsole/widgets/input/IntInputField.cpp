/*
 * Reads typed text as an int for a field whose keystrokes are filtered by the shared digits-only
 * validator, and creates such fields in a container or a titled property row.
 */
#include "devconsole/widgets/input/IntInputField.h"

#include <charconv>
#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"
#include "devconsole/widgets/input/DigitsInputValidator.h"

namespace vantor::devconsole {

IntInputField::IntInputField() : SingleValueInputField(&DigitsInputValidator::IntegerValidator()) {}

bool IntInputField::TryConvertStringToValue(const std::string& text, int& value) {
    if (text.empty()) {
        value = 0;
        return true;
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be consumed: "12a" stops at 'a' and fails, as does a number too large
    // for int. `value` is written only on success. A leading minus is read, so a negative value
    // set by code can still be parsed.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

IntInputField& IntInputField::AddIntInputField(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<IntInputField>());
}

IntInputField& IntInputField::AddIntProperty(IConsoleContainerWidget& container, std::string title) {
    return AddIntInputField(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
}

} // namespace vantor::devconsole
