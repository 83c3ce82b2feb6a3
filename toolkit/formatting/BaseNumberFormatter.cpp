/*
 * Turns one number argument and a short format string into text. An upper-case N as the first
 * letter sends the value to the `FormatNumber` overload of its type, which widens it to double and
 * ends in the subclass's shortening; other formats go to `FormatItself`, which leaves the number
 * unshortened. On the first path an absent or text argument throws, on the second it gives plain
 * text. No state is kept between calls.
 */
#include "toolkit/formatting/BaseNumberFormatter.h"

#include <charconv>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "toolkit/formatting/NumberText.h"

namespace quillora {
namespace {

constexpr char OwnFormatLetter = 'N';
// Negative, so that the double form falls back on the formatter's own digits.
constexpr int DefaultDigits = -1;
constexpr int DefaultFixedDigits = 2;

// The whole text must be one integer: "2" gives 2, while "", "2x", "+2" and a number too large for
// int give no value, and the caller puts in its own default.
std::optional<int> ParseDigits(std::string_view text) {
    int digits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return digits;
}

const char* KindName(const NumberArgument& argument) {
    // The variant's index picks the name, so the order must match the alternatives of
    // `NumberArgument`; a type added or moved there needs the same change here.
    constexpr const char* Names[] = {"null", "short", "ushort", "int",    "uint",
                                     "long", "ulong", "float",  "double", "string"};
    return Names[argument.index()];
}

} // namespace

std::string BaseNumberFormatter::Format(std::string_view format, const NumberArgument& argument) const {
    // Case matters: "n2" is not taken here and ends as the argument's default text.
    if (format.empty() || format.front() != OwnFormatLetter) {
        return FormatItself(format, argument);
    }
    const int digits = ParseDigits(format.substr(1)).value_or(DefaultDigits);
    return std::visit(
        [this, digits, &argument](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                throw engine::ArgumentNullError("arg");
            } else if constexpr (std::is_same_v<V, std::string>) {
                throw engine::NotSupportedError(fmt::format("The type '{}' is not supported.", KindName(argument)));
            } else {
                return FormatNumber(value, digits);
            }
        },
        argument);
}

std::string BaseNumberFormatter::FormatItself(std::string_view format, const NumberArgument& argument) {
    const char letter = format.empty() ? '\0' : format.front();
    const std::optional<int> digits = ParseDigits(format.empty() ? format : format.substr(1));
    return std::visit(
        [letter, digits](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return value;
            } else {
                // Tested before the whole-number cases, so integers get decimals too: 3 gives
                // "3.00" with "F" and "3.0" with "F1".
                if (letter == 'F' || letter == 'f') {
                    return fmt::format("{:.{}f}", static_cast<double>(value), digits.value_or(DefaultFixedDigits));
                }
                if constexpr (std::is_integral_v<V>) {
                    // The width counts digits without the sign, which is put in front afterwards:
                    // -42 with "D5" gives "-00042". Floats have no such case, so 1.5 with "D5"
                    // stays "1.5".
                    if (letter == 'D' || letter == 'd') {
                        const auto wide = static_cast<long long>(value);
                        const unsigned long long absolute = wide < 0 ? 0ULL - static_cast<unsigned long long>(wide)
                                                                     : static_cast<unsigned long long>(value);
                        const std::string magnitude = fmt::format("{:0{}}", absolute, digits.value_or(0));
                        return value < 0 ? "-" + magnitude : magnitude;
                    }
                    return fmt::format("{}", value);
                } else {
                    return NumberText::General(static_cast<double>(value));
                }
            }
        },
        argument);
}

// The cast selects the double form; without it this overload would call itself without end. The
// same holds for the overloads below.
std::string BaseNumberFormatter::FormatNumber(std::int16_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}
std::string BaseNumberFormatter::FormatNumber(std::uint16_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}
std::string BaseNumberFormatter::FormatNumber(std::int32_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}
std::string BaseNumberFormatter::FormatNumber(std::uint32_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}
// Double holds every whole number up to 2^53; beyond that the nearest one it can hold is
// formatted, so 9007199254740993 is taken as 9007199254740992.
std::string BaseNumberFormatter::FormatNumber(std::int64_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}
std::string BaseNumberFormatter::FormatNumber(std::uint64_t value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}
std::string BaseNumberFormatter::FormatNumber(float value, int fractionalDigits) const {
    return FormatNumber(static_cast<double>(value), fractionalDigits);
}

} // namespace quillora
