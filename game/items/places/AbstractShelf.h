#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"
#include "game/level/ILevelObjectID.h"

namespace stowly {

class Door;

/// Shared base of the shelves: the doors that lock a shelf, the items it is dedicated to, the visibility rule and
/// its object ID. The shape-dependent half of `IShelf` is left to each kind of shelf.
class AbstractShelf : public AbstractTargetPlace, public IShelf, public ILevelObjectID {
public:
    /// The world cell size of the game.
    static constexpr float CellSize = 0.25f;

    static void Describe(engine::TypeBuilder<AbstractShelf>& type);

    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    engine::Vector2Int SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1; }

    /// Whether the shelf's constraints are to be recomputed when an item leaves it; nothing reads it.
    virtual bool ShouldUpdateConstrainsWhenStuffMovedFromIt() const { return false; }

    /// The object ID (scene path) set by `InitID`; empty before.
    const std::string& ID() const override { return _id; }
    /// Sets the ID from the shelf's scene path; the level calls it when it builds its object table.
    void InitID() override;

    /// Adds a door that locks the shelf while it and every other lock door are closed.
    void AddLockDoor(Door& door);
    /// False without lock doors and as soon as one of them is open; true when all are closed.
    bool LockedByDoors() const override;
    /// The doors that lock the shelf.
    const std::vector<engine::Ref<Door>>& LockDoors() const { return lockDoors; }
    bool RespectesVisibility() const override { return RespectVisibilty; }
    /// Whether a point can be seen from the camera, when both the shelf and the settings ask for it; else true.
    bool WillVisibleToUser(const engine::Vector3& worldPos, const SnapSettings& settings) const;
    /// Puts the shelf's object on the layer that drag rays look for.
    void SetShelfLayer();

    /// When not empty, the only items the shelf takes.
    const std::vector<engine::Ref<Stuff>>& DedicatedTo() const { return dedicatedTo; }
    void SetDedicatedTo(std::vector<engine::Ref<Stuff>> items) { dedicatedTo = std::move(items); }

    bool RespectVisibilty = true;

protected:
    /// True when the dedicated list is empty or holds the item.
    bool IsDedicatedTo(const Stuff& stuff) const;

private:
    std::string _id;
    std::vector<engine::Ref<Stuff>> dedicatedTo;
    std::vector<engine::Ref<Door>> lockDoors;
};

} // namespace stowly
