#pragma once

#include <string>

#include "devconsole/widgets/input/SingleValueInputField.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A field of decimal numbers that takes digits and one separator, '.' or ',' (1,5 and 1.5 both read 1.5). A text
/// ending in the separator keeps the value until a digit follows; a fraction stays as typed until the edit ends, so
/// that 1.0 can grow into 1.05. Main thread only.
class FloatInputField final : public SingleValueInputField<FloatInputField, float> {
public:
    FloatInputField();

    /// Empty text is 0; white space, a sign and an exponent are read; a text ending in a separator fails.
    static bool TryConvertStringToValue(const std::string& text, float& value);
    /// The shortest text that reads back as `value`.
    static std::string ConvertValueToString(float value);
    /// Whether `text` holds a separator: such a text is left as typed while the edit lasts.
    static bool KeepsTypedText(const std::string& text);

    /// A new field appended to `container`, which owns it.
    static FloatInputField& AddFloatInputField(IConsoleContainerWidget& container);
    /// A property row titled `title` holding a new field; returns the field.
    static FloatInputField& AddFloatProperty(IConsoleContainerWidget& container, std::string title);
};

} // namespace vantor::devconsole
