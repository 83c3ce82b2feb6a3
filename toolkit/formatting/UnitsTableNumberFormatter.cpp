/*
 * Picks a unit for a value from a sorted table, divides by its multiplier, rounds and appends the
 * symbol. The constructor sorts the table and counts the multipliers below 1; `FindRecord` relies
 * on both to search one half for fractions and the other for the rest.
 */
#include "toolkit/formatting/UnitsTableNumberFormatter.h"

#include <algorithm>
#include <cmath>

#include "toolkit/formatting/NumberText.h"

namespace quillora {

UnitsTableNumberFormatter::UnitsTableNumberFormatter(std::vector<UnitsTableRecord> records)
    : _table(std::move(records)) {
    // Insertion keeps records of equal multipliers in the order given; tables are a handful of records.
    for (std::size_t i = 1; i < _table.size(); ++i) {
        for (std::size_t j = i; j > 0 && _table[j].DecimalMultiplier < _table[j - 1].DecimalMultiplier; --j) {
            std::swap(_table[j], _table[j - 1]);
        }
    }
    // In the sorted table this count is also the index of the first multiplier of 1 or more.
    _floatMultipliersCount = static_cast<std::size_t>(std::count_if(
        _table.begin(), _table.end(), [](const UnitsTableRecord& record) { return record.DecimalMultiplier < 1.0; }));
}

const UnitsTableRecord* UnitsTableNumberFormatter::FindRecord(double value) const {
    const double magnitude = std::abs(value);
    // Zero is searched among the multipliers from 1 up, where none fits, so it is written as "0".
    const bool fraction = value != 0.0 && magnitude < 1.0;
    const std::size_t begin = fraction ? 0 : _floatMultipliersCount;
    const std::size_t end = fraction ? _floatMultipliersCount : _table.size();
    if (begin == end) {
        return nullptr;
    }
    const UnitsTableRecord* found = nullptr;
    // The last multiplier not above the magnitude wins; among equal ones, the one given last.
    for (std::size_t i = begin; i < end && _table[i].DecimalMultiplier <= magnitude; ++i) {
        found = &_table[i];
    }
    if (found == nullptr && fraction) {
        // A fraction below the smallest unit still takes that unit: with 0.001 as the smallest,
        // 0.0005 is written as 0.5 of it.
        found = &_table[begin];
    }
    return found;
}

std::string UnitsTableNumberFormatter::FormatNumber(double value, int fractionalDigits) const {
    const UnitsTableRecord* record = FindRecord(value);
    if (record == nullptr) {
        return NumberText::General(value);
    }
    const int digits = fractionalDigits < 0 ? FractionalDigits : fractionalDigits;
    return NumberText::General(NumberText::RoundToEven(value / record->DecimalMultiplier, digits)) + record->Symbol;
}

} // namespace quillora
