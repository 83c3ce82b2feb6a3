/*
 * Converts between typed text and float values for a decimal field whose keystrokes are filtered
 * by the shared float validator. The base class calls the conversions on each change, and asks
 * KeepsTypedText whether a text that parsed may stay as it is.
 */
#include "devconsole/widgets/input/FloatInputField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"
#include "devconsole/widgets/input/DigitsInputValidator.h"

namespace vantor::devconsole {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 12 " the first kept index is 1 and the last is 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

FloatInputField::FloatInputField() : SingleValueInputField(&DigitsInputValidator::FloatValidator()) {}

bool FloatInputField::TryConvertStringToValue(const std::string& text, float& value) {
    if (text.empty()) {
        value = 0.0f;
        return true;
    }
    std::string dotted = text;
    // std::from_chars reads only '.', whatever the locale. A text with both, such as 1,234.5,
    // becomes 1.234.5 and fails the full-length check below.
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    std::string_view number = Trimmed(dotted);
    // std::from_chars would read "1." as 1; refusing it means that typing the separator alone
    // raises no change. Text of blanks only fails too, unlike empty text.
    if (number.empty() || number.back() == '.') {
        return false;
    }
    // std::from_chars accepts a minus sign but not a plus sign.
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error != std::errc() || end != number.data() + number.size()) {
        return false;
    }
    value = parsed;
    return true;
}

std::string FloatInputField::ConvertValueToString(float value) {
    std::array<char, 32> buffer{};
    // The shortest form of a float, even one like -1.1754944e-38, fits well within 32 characters.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

bool FloatInputField::KeepsTypedText(const std::string& text) {
    return text.find_first_of(".,") != std::string::npos;
}

FloatInputField& FloatInputField::AddFloatInputField(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<FloatInputField>());
}

FloatInputField& FloatInputField::AddFloatProperty(IConsoleContainerWidget& container, std::string title) {
    return AddFloatInputField(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
}

} // namespace vantor::devconsole
