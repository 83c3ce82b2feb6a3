#pragma once

#include <string>

namespace quillora {

/// One unit of a units table: values from `DecimalMultiplier` on are written divided by it, followed by `Symbol`.
struct UnitsTableRecord {
    double DecimalMultiplier = 1.0;
    std::string Symbol;
};

} // namespace quillora
