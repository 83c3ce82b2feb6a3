#pragma once

#include <cstddef>
#include <string>

namespace vantor::devconsole {

/// Decides, character by character, what a console text field takes. Main thread only.
class ITextInputValidator {
public:
    virtual ~ITextInputValidator() = default;

    /// The character to insert at byte `charIndex` of `text`, or U+0000 to refuse `c`.
    virtual char32_t ValidateInput(const std::string& text, std::size_t charIndex, char32_t c) const = 0;
};

} // namespace vantor::devconsole
