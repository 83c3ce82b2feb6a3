#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "game/items/grid/SnappingGrid.h"
#include "game/items/places/AbstractShelf.h"

namespace stowly {

class ShelfArea;

/// The common shelf: a flat surface on which items stand on a grid of 0.25 cells (boards, table tops, floor
/// patches, wall panels). The box of its shape (its box collider) marks the surface's volume; the grid lies on that
/// box's top face. `ShelfHole` children cut holes into the grid and `ShelfArea` children mark sub-rectangles that
/// count as target places of their own. The static members let boxes and furniture reserve and release cells.
class GridShelf final : public AbstractShelf {
public:
    /// Cells reserved on one grid shelf for a box or a piece of furniture, kept by the owner to release them.
    struct OccupationArea {
        engine::Ref<GridShelf> grid;
        CellsArea area;
    };

    static constexpr float DefaultMaxHeight = 100;

    static void Describe(engine::TypeBuilder<GridShelf>& type);

    /// Null until the shelf wakes, and for a shelf without a shape.
    SnappingGrid* Grid() const { return _grid.get(); }

    engine::Vector2Int SizeInCells() const override;
    float ShelfCellSize() const override { return CellSize; }
    /// Writes the shelf's camera direction, priority pose -1 and height limit into `settings` (the caller's, which
    /// keeps them), then searches the grid. None behind closed doors when the settings respect doors.
    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) override;
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    bool CanReceiveStuff(Stuff& stuff) override;
    /// The item's allowed places accept this shelf, or one of its areas accepts the item where it stands.
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool ContainsArea(const CellsArea& area) const override;
    /// A place for a hint; shelves inside a door skip the visibility test.
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;
    bool IsWallShelf() const override;
    bool SuitableForStuff(Stuff& stuff) const override;

    /// Measures the free height above the shelf with a ray along its up (at least 0.251) into `MaxHeight`.
    void CalculateMaxHeight();
    /// Switches every collider on the shelf's object.
    void EnableColliders(bool value);
    /// The world box of the shelf's shape: its (hidden) renderer's bounds, else its shape's box in world space.
    engine::Bounds Bounds() const;

    /// Reserves free cells for a box standing on `bb` on the closest grid shelf within `radius`; none when no shelf
    /// is near or nothing fits. Keep the result to free the cells.
    static std::shared_ptr<SnapResult> TryToOccupyAreaInCloseShelf(const engine::SceneObject& t,
                                                                   const engine::Bounds& bb, float radius);
    /// The same for a footprint of `size` whose bottom centre is `pos`.
    static std::shared_ptr<SnapResult> TryToOccupyAreaInCloseShelf(const engine::SceneObject& t,
                                                                   const engine::Vector3& pos,
                                                                   const engine::Vector3& size, float radius,
                                                                   ShelfOrientation orientation);
    /// Reserves the cells under `bb` on the closest grid shelf not below `transform`, whatever stands there.
    static std::vector<OccupationArea> OccupyClosestShelfInRadius(const engine::Vector3& searchPos, float searchRadius,
                                                                  const engine::Bounds& bb,
                                                                  const engine::SceneObject& transform);
    /// Reserves the cells under `bb` on every grid shelf it meets that is not below `transform`.
    static std::vector<OccupationArea> OccupyShelfsInBounds(const engine::Bounds& bb,
                                                            const engine::SceneObject& transform);
    /// Frees what a reservation took; nothing for a null snap or one without a shelf.
    static void TryToFreeArea(const std::shared_ptr<SnapResult>& snap);
    /// Over every grid shelf of the open scenes: the nearest visible, unobstructed floor place for a footprint of
    /// `size` turned by `angles` (world Euler degrees), seen along the running level's room camera; the later shelf
    /// wins a tie. None when no shelf has room.
    static std::shared_ptr<SnapResult>
    LookForClosestValidSnap(const engine::Vector3& pos, const engine::Vector3& angles, const engine::Vector3& size);
    /// Over the grid shelves within `radius` of `pos`: the nearest place for a footprint of `size` kept in `t`'s
    /// rotation, the later shelf winning a tie.
    static std::shared_ptr<SnapResult> LookForClosestValidSnapInRadius(const engine::SceneObject& t,
                                                                       const engine::Vector3& pos,
                                                                       const engine::Vector3& size, float radius,
                                                                       ShelfOrientation orientation,
                                                                       const SnapSettings& settings);

    stowly::StuffOrientation StuffOrientation = stowly::StuffOrientation::Auto;
    stowly::ShelfOrientation SideOrientation = stowly::ShelfOrientation::None;
    bool EnableDebugLog = false;
    float MaxHeight = DefaultMaxHeight; // world units

protected:
    void HandleCreated() override;

private:
    void BuildGrid();

    std::vector<engine::Ref<ShelfArea>> _targetAreas;
    std::unique_ptr<SnappingGrid> _grid;
};

} // namespace stowly
