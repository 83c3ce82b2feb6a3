/*
 * Builds a pose and rounds both its sizes through RoundedSize; fullSize equals selfSize until
 * SetFullSize replaces it.
 */
#include "game/items/PossibleRotation.h"

#include "game/items/placement/Utils.h"

namespace stowly {

PossibleRotation::PossibleRotation(int idx, ShelfOrientation orientation_, const engine::Vector3& angles_,
                                   const engine::Vector3& size, ShelfOrientation sideOrientation_)
    : orientation(orientation_), sideOrientation(sideOrientation_), angles(angles_), index(idx) {
    // RoundedSize reads orientation and sideOrientation, so it may only run after the initializer
    // list has set both.
    selfSize = RoundedSize(size);
    fullSize = selfSize;
}

void PossibleRotation::SetFullSize(const engine::Vector3& s) {
    fullSize = RoundedSize(s);
}

engine::Vector3 PossibleRotation::RoundedSize(const engine::Vector3& size) const {
    const bool roundHeight = orientation != ShelfOrientation::Floor || IsSideOriented();
    return Utils::RoundSizeForGrid(size, Utils::CellSize, true, roundHeight, true);
}

} // namespace stowly
