/*
 * Registers text names for the shelf and item orientations, with one overload per enum so that the
 * argument type selects the list.
 */
#include "game/items/grid/ShelfOrientation.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<ShelfOrientation>& type) {
    type.Value("None", ShelfOrientation::None)
        .Value("Floor", ShelfOrientation::Floor)
        .Value("Wall_XY", ShelfOrientation::Wall_XY)
        .Value("Wall_ZY", ShelfOrientation::Wall_ZY)
        .Value("Auto", ShelfOrientation::Auto)
        .Value("Wall", ShelfOrientation::Wall);
}

// "Auto" appears in both lists with different numbers, 4 for shelves and 2 here.
void DescribeEnum(engine::EnumBuilder<StuffOrientation>& type) {
    type.Value("Rotation_0", StuffOrientation::Rotation_0)
        .Value("Rotation_90", StuffOrientation::Rotation_90)
        .Value("Auto", StuffOrientation::Auto)
        .Value("Disable", StuffOrientation::Disable);
}

} // namespace stowly
