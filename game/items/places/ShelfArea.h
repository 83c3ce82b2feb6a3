#pragma once

#include "game/items/places/AbstractShelf.h"

namespace stowly {

class GridShelf;
class SnappingGrid;

/// A sub-rectangle of the grid shelf on its parent object that counts as a target place of its own. It takes no item
/// itself: items stand on the parent shelf, and count as standing in the area while their cells lie wholly in it.
class ShelfArea final : public AbstractShelf {
public:
    static void Describe(engine::TypeBuilder<ShelfArea>& type);

    /// The cells of `grid` under the area's shape (clamped to the grid).
    void CalculateCellsArea(const SnappingGrid& grid);
    const CellsArea& GetCellsArea() const { return _cellsArea; }
    /// The snap exists, the item's allowed places accept the area, and the snap's cells lie inside it.
    bool IsValidForStuff(Stuff& stuff, const SnapResult* snapResult) const;
    GridShelf* BaseShelf() const;
    /// The world box of the area: its renderer's bounds, else its shape's box taken to world space.
    engine::Bounds Bounds() const;

    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3&, Stuff&, SnapSettings&) override { return nullptr; }
    void OccupyCells(const SnapResult&, Stuff*) override {}
    void FreeCells(const SnapResult&, Stuff*) override {}
    bool CanReceiveStuff(Stuff&) override { return false; }
    bool IsValidShelfForStuff(Stuff&, const SnapResult*) override { return false; }
    bool ContainsArea(const CellsArea&) const override { return false; }
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff&, bool, bool) override { return nullptr; }

protected:
    void HandleCreated() override;

private:
    CellsArea _cellsArea;
    engine::Ref<GridShelf> _baseShelf;
};

} // namespace stowly
