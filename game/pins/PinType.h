#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// What a pin shows; also the index of its icon among the pin's direct children.
enum class PinType : int { Brush = 0, Done = 1, Trash = 2, Skotch = 3 };

void DescribeEnum(engine::EnumBuilder<PinType>& type);

} // namespace stowly
