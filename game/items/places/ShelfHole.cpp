/*
 * Converts an object's shape into grid cells or a world box; the static helpers keep no state and
 * also serve `ShelfArea`.
 */
#include "game/items/places/ShelfHole.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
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
        // The corners are reversed on purpose: a walk from 0 up to -1 visits no cell, whereas (0,
        // 0)-(0, 0) would still cover one.
        return {{0, 0}, {-1, -1}};
    }
    const engine::Transform& transform = object.GetTransform();
    return grid.GetCellsArea(transform.TransformPoint(bounds->Min()), transform.TransformPoint(bounds->Max()));
}

engine::Bounds ShelfHole::ShapeWorldBounds(const engine::SceneObject& object) {
    if (const auto* renderer = object.GetComponent<engine::Renderer>()) {
        return renderer->GetBounds();
    }
    const engine::Transform& transform = object.GetTransform();
    const auto local = Utils::GetLocalShapeBounds(object);
    if (!local) {
        return {transform.Position(), engine::Vector3::Zero()};
    }
    constexpr int Corners = 8;
    const engine::Vector3 min = local->Min();
    const engine::Vector3 max = local->Max();
    // Starting at a real corner matters, as a box started at the origin would always include the
    // origin.
    engine::Bounds world(transform.TransformPoint(min), engine::Vector3::Zero());
    for (int i = 1; i < Corners; ++i) {
        // The bits of `i` pick max over min per axis: 5 (binary 101) gives max.x, min.y, max.z.
        // Under rotation any corner can be the outermost, so all eight count.
        world.Encapsulate(transform.TransformPoint(
            {(i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z}));
    }
    return world;
}

} // namespace stowly
