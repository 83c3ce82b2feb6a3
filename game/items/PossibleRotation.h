#pragma once

#include "engine/core/math/Vector3.h"
#include "game/items/grid/ShelfOrientation.h"

namespace stowly {

/// One pose an item may take: how it stands on a grid, its world Euler angles, and its world size in that pose
/// rounded to the 0.25 grid. Poses are shared by identity (`std::shared_ptr`): the scoring tells an item's first and
/// second pose apart by comparing pointers with the item's own list.
class PossibleRotation {
public:
    /// `size` is rounded to whole cells: x and z always, y only for poses that are not upright on a floor
    /// (orientation other than `Floor`, or lying on a side). Nothing ends up under one cell.
    PossibleRotation(int idx, ShelfOrientation orientation, const engine::Vector3& angles, const engine::Vector3& size,
                     ShelfOrientation sideOrientation);

    /// Replaces `fullSize` with `s`, rounded the same way (a container widens what its item needs).
    void SetFullSize(const engine::Vector3& s);

    /// On a wall, or lying on a side.
    bool IsVertical() const { return IsOnWall() || IsSideOriented(); }
    bool IsOnWall() const { return IsWallOrientation(orientation); }
    bool IsSideOriented() const { return sideOrientation != ShelfOrientation::None; }

    ShelfOrientation orientation = ShelfOrientation::Floor;
    ShelfOrientation sideOrientation = ShelfOrientation::None;
    engine::Vector3 angles;   // world Euler degrees of the pose
    engine::Vector3 selfSize; // world units, rounded to the grid
    engine::Vector3 fullSize; // selfSize plus what the item carries
    bool enabled = true;
    int index = 0; // place in the item's list

private:
    engine::Vector3 RoundedSize(const engine::Vector3& size) const;
};

} // namespace stowly
