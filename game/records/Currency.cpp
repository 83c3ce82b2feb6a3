/*
 * Registers the names of the three currencies in the engine's enum description.
 */
#include "game/records/Currency.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<Currency>& type) {
    type.Value("Gems", Currency::Gems).Value("Stars", Currency::Stars).Value("Tickets", Currency::Tickets);
}

} // namespace stowly
