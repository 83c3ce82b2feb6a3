#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/items/grid/CellsArea.h"

namespace stowly {

class SnappingGrid;

/// Marks with its shape the cells of the parent grid shelf that take nothing.
class ShelfHole final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShelfHole>& type);

    /// The cells of `grid` under the hole's shape (clamped to the grid); an empty area without a shape.
    CellsArea CalculateCellsArea(const SnappingGrid& grid) const;

    /// The cells of `grid` under the box of `object`'s shape, its corners taken to world space; an empty area (`bl`
    /// beyond `tr`) for an object without a shape.
    static CellsArea CellsUnderShape(const SnappingGrid& grid, const engine::SceneObject& object);
};

} // namespace stowly
