/*
 * Ties a marked sub-rectangle to the grid shelf on its parent object and decides whether a snapped
 * item counts as standing in it. `CalculateCellsArea` has to run before `IsValidForStuff`, which
 * compares against the stored cells.
 */
#include "game/items/places/ShelfArea.h"

#include "game/items/Stuff.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/ShelfHole.h"
#include "game/items/places/StuffTargetPlaces.h"

namespace stowly {

void ShelfArea::Describe(engine::TypeBuilder<ShelfArea>& type) {
    type.Base<AbstractShelf>();
}

void ShelfArea::HandleCreated() {
    SaveCurrentRoom();
    const engine::SceneObject* parent = GetSceneObject().Parent();
    // Only the direct parent is asked, so the shelf stays null for a root object.
    _baseShelf = parent ? parent->GetComponent<GridShelf>() : nullptr;
}

GridShelf* ShelfArea::BaseShelf() const {
    return _baseShelf.Get();
}

engine::Bounds ShelfArea::Bounds() const {
    return ShelfHole::ShapeWorldBounds(GetSceneObject());
}

void ShelfArea::CalculateCellsArea(const SnappingGrid& grid) {
    _cellsArea = ShelfHole::CellsUnderShape(grid, GetSceneObject());
}

bool ShelfArea::IsValidForStuff(Stuff& stuff, const SnapResult* snapResult) const {
    if (snapResult == nullptr || stuff.TargetPlaces() == nullptr || !stuff.TargetPlaces()->IsValidPlace(*this, stuff)) {
        return false;
    }
    const CellsArea& cells = snapResult->cellsArea;
    // Edges are inclusive: in an area (2, 0)-(5, 1), cells (4, 0)-(5, 1) pass, while (5, 0)-(6, 1)
    // fail on 6 > 5.
    return cells.bl.wi >= _cellsArea.bl.wi && cells.bl.hi >= _cellsArea.bl.hi && cells.tr.wi <= _cellsArea.tr.wi &&
           cells.tr.hi <= _cellsArea.tr.hi;
}

} // namespace stowly
