#pragma once

#include "toolkit/formatting/UnitsTableNumberFormatter.h"

namespace quillora {

/// The units table of the 16 SI prefixes from yocto (1e-24) to yotta (1e24); there is no unit for 1.
class SINumberFormatter final : public UnitsTableNumberFormatter {
public:
    SINumberFormatter();

    /// One shared formatter with the creation values.
    static const SINumberFormatter& Default();
};

} // namespace quillora
