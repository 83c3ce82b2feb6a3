#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/items/grid/CellsArea.h"

namespace stowly {

class SnapResult;
class SnapSettings;
class Stuff;

/// A place that takes an item during a drag: it finds a snap near a point, takes and releases what the snap
/// describes, and says whether an item standing there is validly placed. Implemented by scene components, so a
/// `Ref<IShelf>` can hold one across frames.
class IShelf {
public:
    virtual ~IShelf() = default;

    /// The shelf's scene transform; items placed on it become its children.
    virtual engine::Transform& GetTransform() const = 0;
    virtual const engine::Lifetime& GetLifetime() const = 0;
    virtual engine::Vector2Int SizeInCells() const = 0;
    virtual float ShelfCellSize() const = 0;
    /// A place for the item near the world point `pos` with `shelf` set to this shelf; none when nothing fits.
    virtual std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff,
                                                    SnapSettings& settings) = 0;
    /// Takes what `result` describes (an item dropped or restored here).
    virtual void OccupyCells(const SnapResult& result, Stuff* stuff) = 0;
    /// Releases it (an item lifted, removed or moved away); `stuff` may be null.
    virtual void FreeCells(const SnapResult& result, Stuff* stuff) = 0;
    /// Whether the shelf could take this item at all; asked before `LookForSnap`.
    virtual bool CanReceiveStuff(Stuff& stuff) = 0;
    /// Whether an item standing here in `result` is on a valid place.
    virtual bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) = 0;
    /// Whether the shelf is behind closed doors.
    virtual bool LockedByDoors() const = 0;
    virtual bool RespectesVisibility() const = 0;
    /// Whether an area belongs to this shelf; a saved item whose area fails it is not restored here.
    virtual bool ContainsArea(const CellsArea& area) const = 0;
};

} // namespace stowly
