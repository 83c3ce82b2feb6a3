#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// How a gift is shown on the result screen: an item drawn into the interface, or a 3D gift box.
enum class GiftViewType { GiftItem = 0, GiftBox = 1 };
void DescribeEnum(engine::EnumBuilder<GiftViewType>& type);

} // namespace stowly
