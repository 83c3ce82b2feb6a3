#pragma once

#include "toolkit/formatting/BaseNumberFormatter.h"

namespace quillora {

/// Shortens numbers by groups of three digits: 999, 1K, 1.5M, 2B, 3T, then two letters from 10^15 on (AA, AB, ...
/// AZ, BA). The shortened value is rounded down (towards minus infinity) to the digits asked for.
class AANotationNumberFormatter final : public BaseNumberFormatter {
public:
    /// One shared formatter with the creation values.
    static const AANotationNumberFormatter& Default();

    using BaseNumberFormatter::FormatNumber;
    /// A negative `fractionalDigits` takes `FractionalDigits`. |value| below 1 gives "0".
    std::string FormatNumber(double value, int fractionalDigits) const override;

    int FractionalDigits = 1;
    bool UpperCase = true;
};

} // namespace quillora
