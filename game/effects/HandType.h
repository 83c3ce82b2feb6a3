#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The looks of the recording hand, as indices into its list of images.
enum class HandType : int { White1 = 0, White2 = 1, RedNail1 = 2, RedNail2 = 3, RedNail3 = 4, Hand = 5 };
void DescribeEnum(engine::EnumBuilder<HandType>& type);

} // namespace stowly
