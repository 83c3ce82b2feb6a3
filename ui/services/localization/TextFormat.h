#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ui/services/localization/Culture.h"

namespace quillora::localization {

/// The game's formatting of localised texts: "{0}", "{1}"... stand for the arguments in order, "{{" and "}}" for
/// braces. Numbers are written as the culture writes them (whole numbers plainly, fractions in their shortest exact
/// form with the culture's decimal separator). Texts come from outside, so a placeholder that is malformed or
/// names a missing argument stays in the text as it is written rather than failing.
class TextFormat {
public:
    using Argument = std::variant<std::string, std::int64_t, double>;

    static std::string Format(std::string_view pattern, std::span<const Argument> arguments, const Culture& culture);
    /// One argument as the culture writes it.
    static std::string ToText(const Argument& argument, const Culture& culture);
};

} // namespace quillora::localization
