#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/items/PossibleRotation.h"
#include "game/items/grid/CellAddress.h"
#include "game/items/grid/CellsArea.h"
#include "game/items/grid/ShelfOrientation.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"

namespace stowly {

class Stuff;

/// A rectangle of square cells laid over one flat face of a scene object (a shelf top, a floor patch, a wall panel,
/// the top of a stackable item). It finds where an item can stand near a point in each of its poses, picks the best
/// place, and records which cells are taken. It never moves an item: callers place the item at the `SnapResult`
/// and later occupy and free its cells. Every world position goes through the owner's transform, so the grid moves
/// with its owner; its cell count is fixed when it is built. Main thread only: the searches share static caches
/// and a collider buffer, and reuse per-grid lists.
class SnappingGrid {
public:
    using CellAddress = stowly::CellAddress;
    using CellsArea = stowly::CellsArea;
    using ShelfOrientation = stowly::ShelfOrientation;
    using StuffOrientation = stowly::StuffOrientation;
    using CellState = stowly::CellState;
    using GridSizeRoundType = stowly::GridSizeRoundType;
    using RotationList = std::vector<std::shared_ptr<PossibleRotation>>;

    static constexpr float DefaultMaxHeight = 100;

    /// Builds the grid on the top face of the box spanned by two opposite local corners, centred, with as many
    /// cells as `round` makes of the extent. `normal` is a world direction: more than 45 degrees from both world up
    /// and world down makes a wall grid. `cellSize` is in world units. `Auto` orientations resolve from the shape.
    SnappingGrid(engine::Transform& owner, const engine::Vector3& localMin, const engine::Vector3& localMax,
                 const engine::Vector3& normal, float cellSize, ShelfOrientation sideOrientation,
                 StuffOrientation stuffOrientation, GridSizeRoundType round);

    // Geometry ------------------------------------------------------------------------------------------------------
    const CellAddress& GridSize() const { return _gridSize; }
    const CellsArea& AllCellsArea() const { return _allCellsArea; }
    ShelfOrientation Orientation() const { return _orientation; }
    ShelfOrientation SideOrientation() const { return _sideOrientation; }
    StuffOrientation GetStuffOrientation() const { return _stuffOrientation; }
    engine::Transform& transform() const { return *_transform; }
    bool IsWall() const { return IsWallOrientation(_orientation); }

    /// The cell under a point of the owner's local space (y ignored); may lie outside the grid.
    CellAddress GetCellByLocalPos(const engine::Vector3& localPos) const;
    engine::Vector3 GetCellLocalCenter(int wi, int hi) const;
    engine::Vector3 GetCellWorldCenter(int wi, int hi) const;
    engine::Vector3 GetCellWorldCenter(const CellAddress& cell) const { return GetCellWorldCenter(cell.wi, cell.hi); }
    engine::Vector3 GetCellLocalBottomLeft(int wi, int hi) const;
    engine::Vector3 GetCellWorldBottomLeft(int wi, int hi) const;
    engine::Vector3 FromLocalToWorldPos(const engine::Vector3& local) const;
    engine::Vector3 FromLocalToWorldDir(const engine::Vector3& local) const;
    /// `pointOnGrid` lifted along the surface normal by `halfSize.y`.
    engine::Vector3 GetObjectPositionOnTopOfGrid(const engine::Vector3& pointOnGrid,
                                                 const engine::Vector3& halfSize) const;
    /// A world size in whole cells along W and H (x and z), halves to even.
    CellAddress CalculateSizeInCells(const engine::Vector3& size) const;
    /// The cells under the box spanned by two world points, clamped to the grid only towards it: a box beside the
    /// grid gives an area that `ContainsArea` rejects.
    CellsArea GetCellsArea(const engine::Vector3& worldA, const engine::Vector3& worldB) const;
    /// `area` clamped the same way.
    CellsArea EnsureCorrectArea(const CellsArea& area) const;
    /// Both corners lie inside the grid.
    bool ContainsArea(const CellsArea& area) const;
    /// The midpoint of the first and the last cell's world centres.
    engine::Vector3 GetCenterPosition() const;

    // Cells and occupancy -------------------------------------------------------------------------------------------
    /// The state of a cell inside the grid; the caller checks the address.
    CellState GetCellState(int wi, int hi) const;
    /// False outside the grid.
    bool CellHasState(int wi, int hi, CellState state) const;
    bool CellIsFree(int wi, int hi) const { return CellHasState(wi, hi, CellState::Free); }
    bool CellIsOccupiedBySideObject(int wi, int hi) const {
        return CellHasState(wi, hi, CellState::OcupiedBySideObject);
    }
    /// Writes `state` into every cell of the rectangle, clipped to the grid.
    void SetCellsState(const CellAddress& bl, const CellAddress& tr, CellState state);
    /// Marks the area taken (by a side-standing item when `isSideOriented`) and records it. Inactive cells stay
    /// inactive.
    void OccupyCells(const CellsArea& area, bool isSideOriented);
    /// Frees the area's cells and forgets the equal recorded area. Inactive cells, and the areas of holes, stay.
    void FreeCells(const CellsArea& area);
    /// Makes the area's cells take nothing (a hole) and records it.
    void InactivateCells(const CellsArea& area);
    /// Makes inactive every cell of the area that something solid covers (one cell above the surface).
    void InactiveCellsIfNeeded(const CellsArea& area);
    /// Every cell of the area is free; the caller has checked `ContainsArea`.
    bool CellsAreFree(const CellsArea& area) const;
    /// No recorded area overlaps it.
    bool CellsAreFree2(const CellsArea& area) const;
    /// Some cell is taken by an item; holes do not count.
    bool HasOccupiedCells() const;
    /// Every cell free; the recorded areas stay.
    void Clear();
    void SetMaxHeight(float height) { _maxHeight = height; }
    float MaxHeight() const { return _maxHeight; }

    // Poses ---------------------------------------------------------------------------------------------------------
    /// The item's enabled poses of the grid's orientation, side poses only when the item allows them and they match
    /// the grid's side orientation. The list is the grid's own, good until the next call on this grid.
    const RotationList& GetPossibleStuffRotations(const Stuff& stuff);
    /// Enabled, of the grid's orientation, and upright or of the grid's side orientation.
    bool CanReceiveRotation(const PossibleRotation& rotation) const;
    bool CanReceiveStuff(const Stuff& stuff) const;
    /// Some offered pose fits the grid's cells and height.
    bool HasEnoughSizeForStuff(const Stuff& stuff);

    // Searches ------------------------------------------------------------------------------------------------------
    /// The best place near a world point over all offered poses; none when nothing fits.
    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& worldPos, const Stuff& stuff,
                                            const SnapSettings& settings);
    /// The nearest place for one pose: the nearest of the first spiral entries, else the first fit further out.
    std::shared_ptr<SnapResult> LookForRotationClosestSnap(const engine::Vector3& worldPos, const PossibleRotation& rot,
                                                           const SnapSettings& settings);
    /// A free place as near the middle of the grid as possible (hints).
    std::shared_ptr<SnapResult> FindAnySnapping(const Stuff& stuff, const SnapSettings& settings);
    /// The owner's world rotation turned by the pose's angles.
    engine::Quaternion GetWorldSnapRotation(const PossibleRotation& rot) const;
    /// The same, turned round once more on a floor grid when no pose of the same kind faces that way, so that an
    /// item keeps facing its authored way on a grid turned away from the room.
    engine::Quaternion GetWorldSnapRotation(const Stuff& stuff, const PossibleRotation& rot,
                                            const RotationList* allPossibleRotations) const;

    /// Spiral search order: offsets from a centre cell ring by ring, (2r+1)² entries; cached per radius for the run.
    static const std::vector<CellAddress>& GetCheckCellsList(int radius);
    /// Ring `radius` alone; (0, 0) for radius 0.
    static const std::vector<CellAddress>& GetCheckCellsListForRadius(int radius);

    /// Free runs from a cell outwards: `bl` = (left, below), `tr` = (right, above), the cell itself excluded.
    CellsArea CalculatePadding(const CellAddress& cell) const;
    /// For each side of the area the shortest free run just outside it over that side's rows or columns; int max on
    /// every side of an empty area.
    CellsArea CalculatePadding(const CellsArea& area) const;
    /// Slides the result's area to a neighbour or edge at most `SnapToEdgeDistanceInCells` away, onto free cells only.
    void SnapResultToEdge(SnapResult& best, const SnapSettings& settings) const;

    bool EnableDebugLog = false;

private:
    bool CanBeSnaped(const CellsArea& area, const PossibleRotation& rot, const SnapSettings& settings,
                     engine::Vector3& snapPos, engine::Vector3& snapPosOnGrid);
    std::shared_ptr<SnapResult> GetSnapResultForArea(const engine::Vector3& worldPos, const CellsArea& area,
                                                     const PossibleRotation& rot, const SnapSettings& settings);
    bool WillVisibleToUser(const engine::Vector3& worldSnapPos, const PossibleRotation& rot,
                           const SnapSettings& settings) const;
    bool WillNotOvelapOtherThings(const engine::Vector3& worldPosOnGrid, const engine::Vector3& fullSize,
                                  const SnapSettings& settings) const;
    bool CanBeSideSnaped(const CellAddress& bl, const CellAddress& tr) const;
    std::shared_ptr<SnapResult> ChooseBestSnap(const engine::Vector3& hitPos, const Stuff& stuff,
                                               const SnapSettings& settings);
    float ScoreLowering(const SnapResult& candidate, const Stuff& stuff, const SnapSettings& settings,
                        const std::shared_ptr<PossibleRotation>& paddingPreferred) const;
    std::shared_ptr<PossibleRotation> PaddingPreferredPose(const engine::Vector3& hitPos, const Stuff& stuff,
                                                           const SnapSettings& settings) const;
    int FreeRun(CellAddress from, CellAddress step) const;
    std::size_t CellIndex(int wi, int hi) const {
        return static_cast<std::size_t>(wi) * static_cast<std::size_t>(_gridSize.hi) + static_cast<std::size_t>(hi);
    }
    bool InGrid(int wi, int hi) const { return wi >= 0 && wi < _gridSize.wi && hi >= 0 && hi < _gridSize.hi; }

    std::vector<CellState> _grid; // [wi][hi], flat
    CellAddress _gridSize;
    CellsArea _allCellsArea;
    ShelfOrientation _orientation = ShelfOrientation::Floor;
    ShelfOrientation _sideOrientation = ShelfOrientation::None;
    StuffOrientation _stuffOrientation = StuffOrientation::Auto;
    engine::Transform* _transform; // the owner's; the grid lives as long as its owner
    engine::Vector3 _localMin;
    engine::Vector3 _localNormal;
    engine::Vector3 _localWDir{1, 0, 0};
    engine::Vector3 _localHDir{0, 0, 1};
    float _localCellsSizeW = 0;
    float _localCellsSizeH = 0;
    float _worldCellSize = 0;
    std::vector<CellsArea> _notFreeAreas; // a set: each area once
    std::vector<CellsArea> _holeAreas;    // the inactivated areas, which freeing never forgets
    std::vector<std::shared_ptr<SnapResult>> _possibleSnaps;
    RotationList _possibleRotations;
    std::vector<CellAddress> _freeCells; // reused by FindAnySnapping
    float _maxHeight = DefaultMaxHeight;
};

} // namespace stowly
