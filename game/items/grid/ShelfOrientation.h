#pragma once

#include <cstdint>

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The kind of surface a grid lies on, and the kind of pose an item takes on it. A grid itself is only ever `Floor`
/// or `Wall`; `Wall_XY` and `Wall_ZY` name the two side poses of an item (lying on its side along the grid's H or W
/// direction); `Auto` is resolved when a grid is built.
enum class ShelfOrientation : std::int32_t { None = 0, Floor = 1, Wall_XY = 2, Wall_ZY = 3, Auto = 4, Wall = 5 };

/// Which floor pose a grid's scoring prefers.
enum class StuffOrientation : std::int32_t { Rotation_0 = 0, Rotation_90 = 1, Auto = 2, Disable = 3 };

/// The state of one grid cell; one byte each, read on every drag step.
enum class CellState : std::uint8_t { Free = 0, Ocupied = 1, OcupiedBySideObject = 2, Inactive = 3 };

/// How a grid turns its measured extent into a whole number of cells.
enum class GridSizeRoundType : std::uint8_t { Round = 0, Floor = 1 };

void DescribeEnum(engine::EnumBuilder<ShelfOrientation>& type);
void DescribeEnum(engine::EnumBuilder<StuffOrientation>& type);

/// True for the orientations of a wall (`Wall_XY`, `Wall_ZY`, `Wall`).
constexpr bool IsWallOrientation(ShelfOrientation orientation) {
    return orientation == ShelfOrientation::Wall_XY || orientation == ShelfOrientation::Wall_ZY ||
           orientation == ShelfOrientation::Wall;
}

} // namespace stowly
