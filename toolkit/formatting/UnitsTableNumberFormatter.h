#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/formatting/BaseNumberFormatter.h"
#include "toolkit/formatting/UnitsTableRecord.h"

namespace quillora {

/// Shortens numbers with the unit of a table whose multiplier fits them best: 1234 as "1.234k", 0.0025 as "2.5m".
/// Values that no unit fits are written whole.
class UnitsTableNumberFormatter : public BaseNumberFormatter {
public:
    /// The records in any order; they are kept sorted by ascending multiplier.
    explicit UnitsTableNumberFormatter(std::vector<UnitsTableRecord> records);

    using BaseNumberFormatter::FormatNumber;
    /// A negative `fractionalDigits` takes `FractionalDigits`; the divided value is rounded halves to even.
    std::string FormatNumber(double value, int fractionalDigits) const override;

    int FractionalDigits = 3;

private:
    const UnitsTableRecord* FindRecord(double value) const;

    std::vector<UnitsTableRecord> _table;
    std::size_t _floatMultipliersCount = 0;
};

} // namespace quillora
