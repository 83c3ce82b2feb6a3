#pragma once

#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/items/extensions/AbstractStuffExtension.h"
#include "game/items/extensions/StackType.h"
#include "game/items/grid/SnappingGrid.h"
#include "game/items/places/IShelf.h"

namespace stowly {

/// Turns an item into a small place on which items of the same `StackableType` pile up (books, plates, clothes).
/// A stack is a chain of items, each the child of the one below; the item is a place only while it stands upright
/// on a place of its own, and it is a valid place exactly while its own item is on one. Main thread only.
class StackableStuff final : public AbstractStuffExtension, public IShelf {
public:
    static constexpr int DefaultMaxStackSize = 8;

    static void Describe(engine::TypeBuilder<StackableStuff>& type);

    /// Builds the grid on the item's top and follows its drags and snaps.
    void Init(Stuff& baseStuff) override;

    // IShelf ------------------------------------------------------------------------------------------------------

    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    engine::Vector2Int SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1; }
    /// Lines the piece up with this item (same pose, same angles) on the item's grid; `settings` (the dragged
    /// item's) take this item's pose as priority, its camera direction and the height left under the shelf above.
    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) override;
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    /// A stackable of the same type, while this item is snapped upright, the two stacks together hold no more than
    /// the maximum, a centred stack is still empty and the grid fits the piece.
    bool CanReceiveStuff(Stuff& stuff) override;
    /// Whether this item itself stands on a valid place.
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return false; }
    /// False without a grid.
    bool ContainsArea(const CellsArea& area) const override;
    bool CellsAreInvisible(const CellsArea&) const { return false; }
    bool ShouldUpdateConstrainsWhenStuffMovedFromIt() const { return true; }

    // Stack -------------------------------------------------------------------------------------------------------

    /// Limits the stack to this item alone; containers call it for what they hold and for themselves.
    void DisallowStack() { _maxStackSize = 1; }
    int MaxStackSize() const { return _maxStackSize; }
    /// The stackable standing directly on this item (the first child carrying one), or below it (on the parent).
    StackableStuff* Above() const;
    StackableStuff* Below() const;
    /// Refreshes `StackSize` and the item's overlap height, which then covers all it carries.
    void CalculateStackSize();
    /// Stackables met walking down from this one (itself included) plus those walking up.
    int GetCurrentStackSize() const;
    /// Heights of the union of snapping bounds: self and above, above alone (0 without), self and below; -1 when
    /// this item lies on its side or has no item (logged).
    float GetSelfPlusUpperStackHeight() const;
    float GetUpperStackHeightWithoutSelf() const;
    float GetBottomStackHeight() const;
    float GetSelfPlusLowerStackHeight() const;
    float StackSize() const { return _stackSize; }
    /// Null before `Init`.
    SnappingGrid* Grid() const { return _grid.get(); }

    int _maxStackSize = DefaultMaxStackSize;
    StackType StackableType = StackType::None;
    bool StackToCenter = false;
    float YOffset = 0; // in heights of the centred item

private:
    void OnDragStarted(Stuff& stuff);
    void OnSnapped(Stuff& stuff, bool withFeedback);
    bool HasLoad() const;
    bool ReportMissingStuff() const;

    std::unique_ptr<SnappingGrid> _grid;
    float _stackSize = 0;
    engine::Vector3 _toCameraDirection;
};

} // namespace stowly
