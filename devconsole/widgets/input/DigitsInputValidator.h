#pragma once

#include "devconsole/widgets/input/ITextInputValidator.h"

namespace vantor::devconsole {

/// Takes the digits 0 to 9 and, with `AllowFloat`, one decimal separator ('.' or ','); refuses signs, letters and
/// exponents, so negative numbers can only be set by code. Main thread only.
class DigitsInputValidator final : public ITextInputValidator {
public:
    explicit DigitsInputValidator(bool allowFloat) : _allowFloat(allowFloat) {}

    /// Shared instances, created on first use.
    static const DigitsInputValidator& IntegerValidator();
    static const DigitsInputValidator& FloatValidator();

    bool AllowFloat() const { return _allowFloat; }
    void SetAllowFloat(bool allowFloat) { _allowFloat = allowFloat; }

    char32_t ValidateInput(const std::string& text, std::size_t charIndex, char32_t c) const override;

private:
    bool _allowFloat;
};

} // namespace vantor::devconsole
