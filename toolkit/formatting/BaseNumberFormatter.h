#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/formatting/NumberArgument.h"

namespace quillora {

/// Base of the formatters that shorten large numbers for display. Every integer and float form converts to double
/// and calls the double form with the same digits.
class BaseNumberFormatter {
public:
    virtual ~BaseNumberFormatter() = default;

    /// A format beginning with "N" is this formatter's: the rest, when it parses as an integer, gives the fractional
    /// digits, else -1 (the formatter's own default); the argument must be a number, else `engine::NotSupportedError`
    /// "The type '<type>' is not supported." (`engine::ArgumentNullError` for an absent one). Any other format is the
    /// argument's own: "F<n>" fixed-point, "D<n>" zero-padded whole numbers, otherwise its default text; "" when
    /// absent.
    virtual std::string Format(std::string_view format, const NumberArgument& argument) const;

    /// `value` shortened with `fractionalDigits` decimals (negative: the formatter's default).
    virtual std::string FormatNumber(double value, int fractionalDigits) const = 0;
    std::string FormatNumber(std::int16_t value, int fractionalDigits) const;
    std::string FormatNumber(std::uint16_t value, int fractionalDigits) const;
    std::string FormatNumber(std::int32_t value, int fractionalDigits) const;
    std::string FormatNumber(std::uint32_t value, int fractionalDigits) const;
    std::string FormatNumber(std::int64_t value, int fractionalDigits) const;
    std::string FormatNumber(std::uint64_t value, int fractionalDigits) const;
    std::string FormatNumber(float value, int fractionalDigits) const;

private:
    static std::string FormatItself(std::string_view format, const NumberArgument& argument);
};

} // namespace quillora
