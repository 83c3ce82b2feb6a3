#pragma once

#include <string>

#include "engine/core/math/Vector3.h"
#include "game/items/grid/CellsArea.h"

namespace stowly {

/// The saved place of one item: the level object it stands on and its pose there.
struct StuffData {
    /// No pose chosen.
    static constexpr int NoRotation = -1;

    /// Stored under the member names ("parentID", "pos", "centerOffset", "locRot", "scale", "area",
    /// "rotationIndex").
    static void Describe(engine::TypeBuilder<StuffData>& type);

    std::string parentID;         // id of the level object on the item's parent transform
    engine::Vector3 pos;          // local position under that parent
    engine::Vector3 centerOffset; // offset from the view's visual centre to the pivot, world axes
    engine::Vector3 locRot;       // local rotation, Euler degrees
    engine::Vector3 scale;        // local scale
    CellsArea area;               // cells occupied on the place
    int rotationIndex = NoRotation;
};

} // namespace stowly
