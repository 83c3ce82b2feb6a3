#pragma once

#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// A shelf's grid as a plain record: its cell size, its size in cells and where it stands. The game keeps no such
/// record itself; it is there for tools that list the shelves of a room.
struct ShelfData {
    /// Stored as "shelfCellSize", "shelfSize", "position" and "rotation".
    static void Describe(engine::TypeBuilder<ShelfData>& type);

    float shelfCellSize = 0;      // world units
    engine::Vector2Int shelfSize; // cells along W and H
    engine::Vector3 position;     // world
    engine::Vector3 rotation;     // world Euler degrees
};

} // namespace stowly
