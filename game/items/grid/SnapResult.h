#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/items/PossibleRotation.h"
#include "game/items/grid/CellsArea.h"

namespace stowly {

class IShelf;

/// One place found for an item. Results are shared by identity (`std::shared_ptr`): the item keeps the chosen one
/// as its current snap and later searches read its pose.
class SnapResult {
public:
    /// The place that produced the result; set by the shelf, not by the grid.
    engine::Ref<IShelf> shelf;
    /// World point where the item's visual centre goes: on a grid, the centre of its cells lifted along the surface
    /// normal by half the pose's height.
    engine::Vector3 snapPosition;
    /// World Euler degrees of the item.
    engine::Vector3 snapRotation;
    /// The score: distance from the searched point, lowered by the weights. The largest float until set.
    float distanceFromPosition = std::numeric_limits<float>::max();
    std::shared_ptr<PossibleRotation> rotation;
    /// Cells the item takes (a slot index repeated on rails, hooks and containers).
    CellsArea cellsArea;
    /// Kept in the record; nothing fills it.
    CellsArea padding;
    /// Centre of the item's cells on the grid plane; the hint line points at it.
    engine::Vector3 positionForHint;

    /// "prefix: area | dist: d | rot idx: i | rot angles: (x, y, z)".
    std::string Debug_ToLogString(std::string_view prefix) const;
};

} // namespace stowly
