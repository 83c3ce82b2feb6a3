#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The kinds of gift that the gift progression unlocks one after another.
enum class GiftType { TempGift1 = 0, TempGift2 = 1 };
void DescribeEnum(engine::EnumBuilder<GiftType>& type);

} // namespace stowly
