#pragma once

#include <string>

#include "devconsole/widgets/input/SingleValueInputField.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A field of whole numbers that takes digits only; an emptied field reads 0. Main thread only.
class IntInputField final : public SingleValueInputField<IntInputField, int> {
public:
    IntInputField();

    /// Empty text is 0; digits beyond the range of `int` fail and keep the value.
    static bool TryConvertStringToValue(const std::string& text, int& value);
    static std::string ConvertValueToString(int value) { return std::to_string(value); }

    /// A new field appended to `container`, which owns it.
    static IntInputField& AddIntInputField(IConsoleContainerWidget& container);
    /// A property row titled `title` holding a new field; returns the field.
    static IntInputField& AddIntProperty(IConsoleContainerWidget& container, std::string title);
};

} // namespace vantor::devconsole
