#pragma once

#include "engine/core/math/Bounds.h"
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

    /// The world box of the hole: its renderer's bounds, else its shape's box taken to world space.
    engine::Bounds Bounds() const { return ShapeWorldBounds(GetSceneObject()); }

    /// The cells of `grid` under the box of `object`'s shape, its corners taken to world space; an empty area (`bl`
    /// beyond `tr`) for an object without a shape.
    static CellsArea CellsUnderShape(const SnappingGrid& grid, const engine::SceneObject& object);
    /// The world box of what `object` marks: its renderer's bounds (drawn or not), else the world box around its
    /// shape's box, else an empty box at its position.
    static engine::Bounds ShapeWorldBounds(const engine::SceneObject& object);
};

} // namespace stowly
