/*
 * Shortens numbers by powers of a thousand: the group is found first, the value is divided by it
 * and floored, and a suffix is added. Groups 1 to 4 use one letter, later ones a pair.
 */
#include "toolkit/formatting/AANotationNumberFormatter.h"

#include <array>
#include <cmath>

#include "toolkit/formatting/NumberText.h"

namespace quillora {
namespace {

constexpr std::array<char, 4> UpperCaseUnits{'K', 'M', 'B', 'T'};
constexpr std::array<char, 4> LowerCaseUnits{'k', 'm', 'b', 't'};
constexpr char UpperCaseFirstLetter = 'A';
constexpr char LowerCaseFirstLetter = 'a';
constexpr int LettersInAlphabet = 26;
constexpr int FirstTwoLetterGroup = 5;
constexpr double GroupSize = 1000.0;
// A product that lies this close to a whole number is that number: 1.13 x 100 must floor to 113, not 112.
constexpr double WholeNumberTolerance = 1e-9;

// The power of a thousand that the value lies in, exact at the boundaries (10^6 is group 2, not 1).
int GroupOf(double magnitude) {
    // The logarithm is only an estimate that rounding can push across a boundary; the two loops
    // correct it against real powers.
    int group = static_cast<int>(std::floor(std::log10(magnitude) / 3.0));
    group = std::max(group, 0);
    while (std::pow(GroupSize, group + 1) <= magnitude) {
        ++group;
    }
    while (group > 0 && std::pow(GroupSize, group) > magnitude) {
        --group;
    }
    return group;
}

double FloorToDigits(double value, int digits) {
    if (digits <= 0) {
        return std::floor(value);
    }
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    const double nearest = std::round(scaled);
    // The tolerance grows with the value, as the rounding error of the product does.
    const bool whole = std::abs(scaled - nearest) <= WholeNumberTolerance * std::max(1.0, std::abs(scaled));
    return (whole ? nearest : std::floor(scaled)) / scale;
}

} // namespace

const AANotationNumberFormatter& AANotationNumberFormatter::Default() {
    static const AANotationNumberFormatter formatter;
    return formatter;
}

std::string AANotationNumberFormatter::FormatNumber(double value, int fractionalDigits) const {
    const int digits = fractionalDigits < 0 ? FractionalDigits : fractionalDigits;
    if (!std::isfinite(value)) {
        return NumberText::General(value);
    }
    // Also guarantees `GroupOf` a magnitude of at least 1, so its logarithm is not negative.
    if (std::abs(value) < 1.0) {
        return "0";
    }
    const int group = GroupOf(std::abs(value));
    // With 2 digits 1234567 becomes 1.23 in group 2. Flooring goes downwards for negatives too, so
    // -1.239 becomes -1.24.
    const std::string shortened = NumberText::General(FloorToDigits(value / std::pow(GroupSize, group), digits));
    if (group == 0) {
        return shortened;
    }
    if (group < FirstTwoLetterGroup) {
        const auto& units = UpperCase ? UpperCaseUnits : LowerCaseUnits;
        return shortened + units[static_cast<std::size_t>(group - 1)];
    }
    const char first = UpperCase ? UpperCaseFirstLetter : LowerCaseFirstLetter;
    // Group 5 gives "AA" and group 31 "BA". The largest double lies in group 102, which gives
    // "DT", so the first letter stays within the alphabet.
    const int n = group - FirstTwoLetterGroup;
    return shortened + static_cast<char>(first + n / LettersInAlphabet) +
           static_cast<char>(first + n % LettersInAlphabet);
}

} // namespace quillora
