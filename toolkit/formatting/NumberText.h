#pragma once

#include <string>

namespace quillora {

/// Numbers in their default text form, the same on every machine (never the C locale): the shortest digits that read
/// back to the same value, fixed-point for decimal exponents from -5 up to 14 ("1234.5", "0.0001"), scientific
/// beyond ("1E-05", "2.5E+15"), and "NaN", "∞", "-∞".
class NumberText {
public:
    NumberText() = delete;

    static std::string General(double value);
    /// `value` rounded to `digits` decimals (halves to even), in the default form.
    static double RoundToEven(double value, int digits);
};

} // namespace quillora
