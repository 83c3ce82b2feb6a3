/*
 * Writes a double as text without consulting the locale, and rounds one to a number of decimals.
 * `General` takes the shortest round-trip digits and the exponent from `std::to_chars`, then lays
 * them out itself, through `Fixed` or in scientific form.
 */
#include "toolkit/formatting/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace quillora {
namespace {

constexpr int LowestFixedExponent = -5;  // exclusive
constexpr int HighestFixedExponent = 15; // exclusive

// With digits "12345", exponent 3 puts the point after four digits, "1234.5"; "25" with exponent 3
// is filled up to "2500"; "1" with exponent -4 gets three zeros after the point, "0.0001".
std::string Fixed(const std::string& digits, int exponent) {
    // digits are d0 d1 d2 ... meaning d0.d1d2... x 10^exponent
    const int pointAt = exponent + 1;
    std::string text;
    if (pointAt <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        text = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
               digits.substr(static_cast<std::size_t>(pointAt));
    }
    return text;
}

} // namespace

std::string NumberText::General(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    // Negative zero compares equal too, so it loses its sign here.
    if (value == 0.0) {
        return "0";
    }
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value), std::chars_format::scientific);
    const std::string scientific(buffer.data(), end);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    std::erase(digits, '.');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const std::string sign = value < 0 ? "-" : "";
    if (exponent > LowestFixedExponent && exponent < HighestFixedExponent) {
        return sign + Fixed(digits, exponent);
    }
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) {
        mantissa += "." + digits.substr(1);
    }
    // Two exponent digits are the minimum, not a limit: 1e100 gives "1E+100".
    return fmt::format("{}{}E{}{:02}", sign, mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
}

double NumberText::RoundToEven(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // Halves go to even under the default rounding mode, which `std::nearbyint` follows: 0.125 to
    // 2 digits becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

} // namespace quillora
