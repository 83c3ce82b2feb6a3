#pragma once

#include <string>

#include "devconsole/widgets/input/SingleValueInputField.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A field of free text; every keystroke is a new value. Takes any character unless given a validator.
/// Main thread only.
class StringInputField final : public SingleValueInputField<StringInputField, std::string> {
public:
    static bool TryConvertStringToValue(const std::string& text, std::string& value) {
        value = text;
        return true;
    }
    static std::string ConvertValueToString(const std::string& value) { return value; }

    /// A new field appended to `container`, which owns it.
    static StringInputField& AddStringInputField(IConsoleContainerWidget& container);
    /// A property row titled `title` holding a new field; returns the field.
    static StringInputField& AddStringProperty(IConsoleContainerWidget& container, std::string title);
};

} // namespace vantor::devconsole
