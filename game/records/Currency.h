#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The game's currencies; the number is the index of the amount in the save record's currency list.
enum class Currency { Gems = 0, Stars = 1, Tickets = 2 };
void DescribeEnum(engine::EnumBuilder<Currency>& type);

} // namespace stowly
