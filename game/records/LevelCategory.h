#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The kind of room a level is: decides which city buildings may carry its order and who orders it.
enum class LevelCategory {
    Interior = 0,
    RichInterior = 1,
    Shop = 2,
    Administrative = 3,
    School = 4,
    Garage = 5,
    Construction = 6,
};
void DescribeEnum(engine::EnumBuilder<LevelCategory>& type);

} // namespace stowly
