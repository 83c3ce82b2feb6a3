#include "game/items/places/ShelfHole.h"

#include "game/items/grid/SnappingGrid.h"
#include "game/items/placement/Utils.h"

namespace stowly {

void ShelfHole::Describe([[maybe_unused]] engine::TypeBuilder<ShelfHole>& type) {}

CellsArea ShelfHole::CalculateCellsArea(const SnappingGrid& grid) const {
    return CellsUnderShape(grid, GetSceneObject());
}

CellsArea ShelfHole::CellsUnderShape(const SnappingGrid& grid, const engine::SceneObject& object) {
    const auto bounds = Utils::GetLocalShapeBounds(object);
    if (!bounds) {
        return {{0, 0}, {-1, -1}};
    }
    const engine::Transform& transform = object.GetTransform();
    return grid.GetCellsArea(transform.TransformPoint(bounds->Min()), transform.TransformPoint(bounds->Max()));
}

} // namespace stowly
