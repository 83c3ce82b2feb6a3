/*
 * Filters typed characters for number fields: digits pass unchanged, and a separator passes only
 * where floats are allowed and the text has none yet.
 */
#include "devconsole/widgets/input/DigitsInputValidator.h"

namespace vantor::devconsole {

const DigitsInputValidator& DigitsInputValidator::IntegerValidator() {
    // Handed out as const because fields share it: a changed setting would reach them all.
    static const DigitsInputValidator validator(false);
    return validator;
}

const DigitsInputValidator& DigitsInputValidator::FloatValidator() {
    static const DigitsInputValidator validator(true);
    return validator;
}

char32_t DigitsInputValidator::ValidateInput(const std::string& text, std::size_t, char32_t c) const {
    if (c >= U'0' && c <= U'9') {
        return c;
    }
    const bool separator = c == U'.' || c == U',';
    // Either separator blocks both: '.' is refused in "1,5" but taken in "15".
    if (_allowFloat && separator && text.find_first_of(".,") == std::string::npos) {
        return c;
    }
    return U'\0';
}

} // namespace vantor::devconsole
