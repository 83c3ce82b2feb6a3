/*
 * Divides a rectangle on its owner's surface into square cells, records which are taken and finds
 * places where an item's poses fit. A search filters the poses, tries areas around a point for
 * each pose through one chain of checks (bounds, occupancy, visibility, overlap, side support),
 * then scores one candidate per pose and picks the best. Occupancy lives in two records, the cell
 * states and a list of taken rectangles, and the settings choose which one is asked. Cells are
 * laid out in the owner's local space, while distances and physics queries use world space. The
 * pose and candidate lists are members refilled by each search, so searches on one grid must not
 * be nested.
 */
#include "game/items/grid/SnappingGrid.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/math/MathUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/items/Stuff.h"
#include "game/items/placement/PhysicsHelper.h"

namespace stowly {
namespace {

using engine::Vector3;

constexpr float WallAngleDegrees = 45.0f;
// The order matters: +W, -H, -W, +H. CalculatePadding picks directions by index, and AppendRing
// adds each entry to the next one to get the corners.
constexpr std::array<CellAddress, 4> Offsets{CellAddress{1, 0}, CellAddress{0, -1}, CellAddress{-1, 0},
                                             CellAddress{0, 1}};

// Inactive cells are holes in the surface. Occupying or freeing an area that covers them must
// leave them as they are, otherwise releasing an item would open the hole for use.
bool KeepsState(CellState state) {
    return state == CellState::Inactive;
}

} // namespace

// Derives the cell layout from two opposite local corners, given in either order, and a cell size
// in world units. The grid lies in the local XZ plane at the height of the upper corner, with W
// along x and H along z.
SnappingGrid::SnappingGrid(engine::Transform& owner, const Vector3& localMin, const Vector3& localMax,
                           const Vector3& normal, float cellSize, ShelfOrientation sideOrientation,
                           StuffOrientation stuffOrientation, GridSizeRoundType round)
    : _transform(&owner) {
    const Vector3 lo = Vector3::Min(localMin, localMax);
    const Vector3 hi = Vector3::Max(localMin, localMax);
    _localNormal = owner.InverseTransformDirection(normal);
    // A surface counts as a wall when its normal is more than 45 degrees from both up and down. A
    // shelf tilted by 30 degrees, or one facing straight down, leaves _orientation at its initial
    // value.
    if (Vector3::Angle(normal, Vector3::Up()) > WallAngleDegrees &&
        Vector3::Angle(normal, Vector3::Down()) > WallAngleDegrees) {
        _orientation = ShelfOrientation::Wall;
    }
    _worldCellSize = cellSize;
    const Vector3 scale = owner.LossyScale();
    // Dividing by the scale keeps cells the same size in the world: a 0.1 cell under an owner
    // scaled by 2 is 0.05 in local units.
    _localCellsSizeW = cellSize / scale.x;
    _localCellsSizeH = cellSize / scale.z;
    const float extentW = std::fabs(hi.x - lo.x);
    const float extentH = std::fabs(hi.z - lo.z);
    // For an extent of 10.7 cells, Floor gives 10 and the other mode gives 11, letting the outer
    // cells reach slightly past the edge.
    const auto toCells = [round](float cells) {
        return round == GridSizeRoundType::Floor ? engine::FloorToInt(cells) : engine::RoundToInt(cells);
    };
    const int w = toCells(extentW / _localCellsSizeW);
    const int h = toCells(extentH / _localCellsSizeH);
    if (w < 0 || h < 0) {
        const engine::SceneObject* parent = owner.GetSceneObject().Parent();
        engine::Log::Warning("invalid snapping grid size for {0}/{1}: {2}x{3} ", parent ? parent->Name() : "",
                             owner.GetSceneObject().Name(), w, h);
    }
    _gridSize = {w, h};
    // Centres the cells by splitting the leftover between both sides. An extent of 1.07 with cells
    // of 0.1 and w = 10 leaves 0.07, so the first cell starts 0.035 in. With w rounded up to 11
    // the margin is -0.015 and the cells overhang evenly.
    _localMin = {lo.x + (extentW - _localCellsSizeW * static_cast<float>(w)) / 2, hi.y,
                 lo.z + (extentH - _localCellsSizeH * static_cast<float>(h)) / 2};
    // Both corners of an area are inclusive, hence the minus one here and wherever an area is
    // built from a size.
    _allCellsArea = {{0, 0}, {w - 1, h - 1}};
    _sideOrientation = sideOrientation;
    // Auto takes the side axis from the longer dimension; a square grid falls to Wall_XY.
    if (_sideOrientation == ShelfOrientation::Auto) {
        _sideOrientation = w > h ? ShelfOrientation::Wall_ZY : ShelfOrientation::Wall_XY;
    }
    _stuffOrientation = stuffOrientation;
    // A square grid stays on Auto, which matches neither orientation test in ScoreLowering, so no
    // floor pose gets the orientation weight there.
    if (_stuffOrientation == StuffOrientation::Auto && w != h) {
        _stuffOrientation = w > h ? StuffOrientation::Rotation_90 : StuffOrientation::Rotation_0;
    }
    // A mirrored owner gives a negative count; such a grid holds no cells and contains no area.
    _grid.assign(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)), CellState::Free);
}

// Geometry ----------------------------------------------------------------------------------------------------------

CellAddress SnappingGrid::GetCellByLocalPos(const Vector3& localPos) const {
    // Flooring, rather than truncating, sends a point just before the first cell to -1 instead of
    // 0. The result is not clipped, so callers must be ready for addresses outside the grid.
    return {engine::FloorToInt((localPos.x - _localMin.x) / _localCellsSizeW),
            engine::FloorToInt((localPos.z - _localMin.z) / _localCellsSizeH)};
}

// The address isn't checked. Cell 3 with a local size of 0.1 has its centre 0.35 from the grid's
// corner, and addresses outside the grid simply continue the pattern.
Vector3 SnappingGrid::GetCellLocalCenter(int wi, int hi) const {
    return _localMin + _localWDir * (_localCellsSizeW * static_cast<float>(wi) + _localCellsSizeW / 2) +
           _localHDir * (_localCellsSizeH * static_cast<float>(hi) + _localCellsSizeH / 2);
}

Vector3 SnappingGrid::GetCellWorldCenter(int wi, int hi) const {
    return FromLocalToWorldPos(GetCellLocalCenter(wi, hi));
}

Vector3 SnappingGrid::GetCellLocalBottomLeft(int wi, int hi) const {
    return _localMin + _localWDir * (_localCellsSizeW * static_cast<float>(wi)) +
           _localHDir * (_localCellsSizeH * static_cast<float>(hi));
}

Vector3 SnappingGrid::GetCellWorldBottomLeft(int wi, int hi) const {
    return FromLocalToWorldPos(GetCellLocalBottomLeft(wi, hi));
}

Vector3 SnappingGrid::FromLocalToWorldPos(const Vector3& local) const {
    return _transform->TransformPoint(local);
}

Vector3 SnappingGrid::FromLocalToWorldDir(const Vector3& local) const {
    return _transform->TransformDirection(local);
}

// Just the y of halfSize is used. The lift follows the grid's normal instead of world up, so it
// also works on walls and tilted shelves.
Vector3 SnappingGrid::GetObjectPositionOnTopOfGrid(const Vector3& pointOnGrid, const Vector3& halfSize) const {
    return pointOnGrid + FromLocalToWorldDir(_localNormal) * halfSize.y;
}

// Rounds to the nearest count, so an item may be a little larger than its cells: with cells of
// 0.1, a width of 0.34 takes 3 cells and 0.36 takes 4.
CellAddress SnappingGrid::CalculateSizeInCells(const Vector3& size) const {
    return {engine::RoundToInt(size.x / _worldCellSize), engine::RoundToInt(size.z / _worldCellSize)};
}

CellsArea SnappingGrid::GetCellsArea(const Vector3& worldA, const Vector3& worldB) const {
    // Both points go to local space before the minimum and maximum are taken. On a rotated owner,
    // world-space extremes would not be opposite corners of the cell rectangle.
    const Vector3 a = _transform->InverseTransformPoint(worldA);
    const Vector3 b = _transform->InverseTransformPoint(worldB);
    return EnsureCorrectArea({GetCellByLocalPos(Vector3::Min(a, b)), GetCellByLocalPos(Vector3::Max(a, b))});
}

// An area wholly outside comes back with tr below bl: columns 12 to 14 on a grid 10 wide become 12
// to 9. Loops over such an area run zero times, which the callers that change cells rely on.
CellsArea SnappingGrid::EnsureCorrectArea(const CellsArea& area) const {
    return {{std::max(area.bl.wi, 0), std::max(area.bl.hi, 0)},
            {std::min(area.tr.wi, _gridSize.wi - 1), std::min(area.tr.hi, _gridSize.hi - 1)}};
}

// Testing two opposite corners is enough because an area is a rectangle. Call this before
// CellsAreFree, which indexes the cells without clipping.
bool SnappingGrid::ContainsArea(const CellsArea& area) const {
    return InGrid(area.bl.wi, area.bl.hi) && InGrid(area.tr.wi, area.tr.hi);
}

Vector3 SnappingGrid::GetCenterPosition() const {
    return (GetCellWorldCenter(0, 0) + GetCellWorldCenter(_gridSize.wi - 1, _gridSize.hi - 1)) * 0.5f;
}

// Cells and occupancy -----------------------------------------------------------------------------------------------

CellState SnappingGrid::GetCellState(int wi, int hi) const {
    // There is no range check here; the caller must already know that the cell lies in the grid.
    return _grid[CellIndex(wi, hi)];
}

// Answers false for an address outside the grid whatever the state, so a neighbour past the edge
// can be asked about directly.
bool SnappingGrid::CellHasState(int wi, int hi, CellState state) const {
    return InGrid(wi, hi) && GetCellState(wi, hi) == state;
}

// Overwrites the state of each cell in the clipped area, Inactive included, and leaves the list of
// taken rectangles alone. OccupyCells and FreeCells keep holes and maintain that list.
void SnappingGrid::SetCellsState(const CellAddress& bl, const CellAddress& tr, CellState state) {
    const CellsArea clipped = EnsureCorrectArea({bl, tr});
    for (int wi = clipped.bl.wi; wi <= clipped.tr.wi; ++wi) {
        for (int hi = clipped.bl.hi; hi <= clipped.tr.hi; ++hi) {
            _grid[CellIndex(wi, hi)] = state;
        }
    }
}

// Side-oriented items get their own state because CanBeSideSnaped accepts just those as support
// for another side-oriented item.
void SnappingGrid::OccupyCells(const CellsArea& area, bool isSideOriented) {
    const CellState state = isSideOriented ? CellState::OcupiedBySideObject : CellState::Ocupied;
    const CellsArea clipped = EnsureCorrectArea(area);
    for (int wi = clipped.bl.wi; wi <= clipped.tr.wi; ++wi) {
        for (int hi = clipped.bl.hi; hi <= clipped.tr.hi; ++hi) {
            CellState& cell = _grid[CellIndex(wi, hi)];
            if (!KeepsState(cell)) {
                cell = state;
            }
        }
    }
    // The area is recorded as passed, not clipped, and once at most. FreeCells finds it by
    // equality, so an item must be released with the same area it was placed with.
    if (std::find(_notFreeAreas.begin(), _notFreeAreas.end(), area) == _notFreeAreas.end()) {
        _notFreeAreas.push_back(area);
    }
}

void SnappingGrid::FreeCells(const CellsArea& area) {
    const CellsArea clipped = EnsureCorrectArea(area);
    for (int wi = clipped.bl.wi; wi <= clipped.tr.wi; ++wi) {
        for (int hi = clipped.bl.hi; hi <= clipped.tr.hi; ++hi) {
            CellState& cell = _grid[CellIndex(wi, hi)];
            if (!KeepsState(cell)) {
                cell = CellState::Free;
            }
        }
    }
    // A hole's area stays recorded, so that the bounds test keeps refusing it after a reservation over it ends.
    const bool isHole = std::find(_holeAreas.begin(), _holeAreas.end(), area) != _holeAreas.end();
    // Looks for an exactly equal rectangle; freeing part of a recorded area changes the cells but
    // leaves the record in place.
    const auto found = std::find(_notFreeAreas.begin(), _notFreeAreas.end(), area);
    if (found != _notFreeAreas.end() && !isHole) {
        _notFreeAreas.erase(found);
    }
}

// Marks a hole for good: the cells become Inactive and the area goes into both lists. _holeAreas
// is what tells FreeCells to keep the entry in _notFreeAreas.
void SnappingGrid::InactivateCells(const CellsArea& area) {
    SetCellsState(area.bl, area.tr, CellState::Inactive);
    if (std::find(_notFreeAreas.begin(), _notFreeAreas.end(), area) == _notFreeAreas.end()) {
        _notFreeAreas.push_back(area);
    }
    _holeAreas.push_back(area);
}

// Probes each cell of the area with a physics box and turns the blocked ones Inactive. Colliders
// must already be in place when this runs, since the result is stored in the cells and not
// measured again by the searches.
void SnappingGrid::InactiveCellsIfNeeded(const CellsArea& area) {
    const CellsArea clipped = EnsureCorrectArea(area);
    // The box is two cells wide and its centre is one cell above the surface. With cells of 0.1 it
    // spans from the surface to 0.2 above it and reaches 0.05 into the neighbours on each side, so
    // an obstacle close to a cell blocks it too.
    const Vector3 up = FromLocalToWorldDir(_localNormal) * _worldCellSize;
    const Vector3 halfExtents(_worldCellSize, _worldCellSize, _worldCellSize);
    auto& buffer = PhysicsHelper::RequestColliders();
    for (int wi = clipped.bl.wi; wi <= clipped.tr.wi; ++wi) {
        for (int hi = clipped.bl.hi; hi <= clipped.tr.hi; ++hi) {
            CellState& cell = _grid[CellIndex(wi, hi)];
            if (cell == CellState::Inactive) {
                continue;
            }
            const std::size_t hits = engine::Physics::OverlapBox(
                GetCellWorldCenter(wi, hi) + up, halfExtents, _transform->Rotation(), buffer,
                PhysicsHelper::InactiveCellsMask(), engine::QueryTriggerInteraction::Ignore);
            if (hits > 0) {
                cell = CellState::Inactive;
            }
        }
    }
}

// Needs an area inside the grid: the addresses go straight into _grid. CanBeSnaped and
// SnapResultToEdge both check ContainsArea first.
bool SnappingGrid::CellsAreFree(const CellsArea& area) const {
    for (int wi = area.bl.wi; wi <= area.tr.wi; ++wi) {
        for (int hi = area.bl.hi; hi <= area.tr.hi; ++hi) {
            if (_grid[CellIndex(wi, hi)] != CellState::Free) {
                return false;
            }
        }
    }
    return true;
}

// Compares rectangles and reads no cell, so it sees what OccupyCells and InactivateCells recorded
// but not states written by SetCellsState or InactiveCellsIfNeeded.
bool SnappingGrid::CellsAreFree2(const CellsArea& area) const {
    return std::none_of(_notFreeAreas.begin(), _notFreeAreas.end(),
                        [&area](const CellsArea& taken) { return taken.Overlaps(area); });
}

// Inactive cells don't count, so a grid that has holes but no items reports false.
bool SnappingGrid::HasOccupiedCells() const {
    return std::any_of(_grid.begin(), _grid.end(), [](CellState state) {
        return state == CellState::Ocupied || state == CellState::OcupiedBySideObject;
    });
}

void SnappingGrid::Clear() {
    std::fill(_grid.begin(), _grid.end(), CellState::Free);
}

// Poses -------------------------------------------------------------------------------------------------------------

const SnappingGrid::RotationList& SnappingGrid::GetPossibleStuffRotations(const Stuff& stuff) {
    // The returned list is this member. The next call on the same grid refills it, so a caller
    // must finish with the reference before anything calls this again.
    _possibleRotations.clear();
    for (const auto& pose : stuff.PossibleRotations()) {
        if (!pose->enabled || pose->orientation != _orientation) {
            continue;
        }
        // A side-oriented pose needs both the item's permission and a side axis equal to the
        // grid's; other poses pass on orientation alone.
        if (!pose->IsSideOriented() || (stuff.AllowSideRotation && pose->sideOrientation == _sideOrientation)) {
            _possibleRotations.push_back(pose);
        }
    }
    return _possibleRotations;
}

bool SnappingGrid::CanReceiveRotation(const PossibleRotation& rotation) const {
    return rotation.enabled && rotation.orientation == _orientation &&
           (!rotation.IsSideOriented() || rotation.sideOrientation == _sideOrientation);
}

bool SnappingGrid::CanReceiveStuff(const Stuff& stuff) const {
    const auto& poses = stuff.PossibleRotations();
    return std::any_of(poses.begin(), poses.end(), [this](const auto& pose) { return CanReceiveRotation(*pose); });
}

// Compares one pose at a time with the whole grid and its height limit, ignoring what is occupied.
// One fitting pose is enough. It also refills the shared pose list, so don't call it while a
// search is using that list.
bool SnappingGrid::HasEnoughSizeForStuff(const Stuff& stuff) {
    for (const auto& pose : GetPossibleStuffRotations(stuff)) {
        const CellAddress size = CalculateSizeInCells(pose->fullSize);
        if (size.wi <= _gridSize.wi && size.hi <= _gridSize.hi && pose->fullSize.y <= _maxHeight) {
            return true;
        }
    }
    return false;
}

// Search order ------------------------------------------------------------------------------------------------------

namespace {

// Appends the cells at distance i, counted along the larger axis: the four straight ahead first,
// then those moving away from them, and the corners last. That puts nearer cells earlier within
// the ring. Ring i above 0 has 8 * i cells: ring 2 gives 4 + 8 + 4 = 16.
void AppendRing(std::vector<CellAddress>& list, int i) {
    if (i == 0) {
        list.emplace_back(0, 0);
        return;
    }
    for (const CellAddress& step : Offsets) {
        list.push_back(step * i);
    }
    for (int k = 1; k < i; ++k) {
        for (const CellAddress& step : Offsets) {
            const CellAddress axis = step * i;
            if (step.wi != 0) {
                list.emplace_back(axis.wi, k);
                list.emplace_back(axis.wi, -k);
            } else {
                list.emplace_back(k, axis.hi);
                list.emplace_back(-k, axis.hi);
            }
        }
    }
    for (std::size_t s = 0; s < Offsets.size(); ++s) {
        // Adding neighbouring directions gives the corners: +W and -H make (1, -1), which for ring
        // 2 becomes (2, -2). The modulo pairs the last direction with the first.
        list.push_back((Offsets[s] + Offsets[(s + 1) % Offsets.size()]) * i);
    }
}

} // namespace

// Joins rings 0 to radius into one spiral, so radius 2 gives 1 + 8 + 16 = 25 offsets, the first
// nine being the 3 by 3 block around the centre. Negative radii count as 0. The cache is shared by
// all grids without a lock, so calls must stay on one thread; std::map keeps returned references
// valid when other radii are added.
const std::vector<CellAddress>& SnappingGrid::GetCheckCellsList(int radius) {
    static std::map<int, std::vector<CellAddress>> cachedCellsList;
    const int rings = std::max(radius, 0);
    auto [entry, added] = cachedCellsList.try_emplace(rings);
    if (added) {
        for (int i = 0; i <= rings; ++i) {
            AppendRing(entry->second, i);
        }
    }
    return entry->second;
}

// Holds the single ring at this distance, without the inner ones. It needs its own cache because
// the same key means a different list in GetCheckCellsList.
const std::vector<CellAddress>& SnappingGrid::GetCheckCellsListForRadius(int radius) {
    static std::map<int, std::vector<CellAddress>> radiusCellsList;
    const int ring = std::max(radius, 0);
    auto [entry, added] = radiusCellsList.try_emplace(ring);
    if (added) {
        AppendRing(entry->second, ring);
    }
    return entry->second;
}

// Searches ----------------------------------------------------------------------------------------------------------

std::shared_ptr<SnapResult> SnappingGrid::LookForSnap(const Vector3& worldPos, const Stuff& stuff,
                                                      const SnapSettings& settings) {
    // Valid until the end of the search, as nothing called below refills the pose list. The same
    // list is needed again to settle the final facing.
    const RotationList& rotations = GetPossibleStuffRotations(stuff);
    _possibleSnaps.clear();
    for (const auto& pose : rotations) {
        if (auto found = LookForRotationClosestSnap(worldPos, *pose, settings)) {
            // The per-pose search leaves the rotation empty. It has to be set before
            // ChooseBestSnap, which reads the pose of each candidate when scoring.
            found->rotation = pose;
            _possibleSnaps.push_back(std::move(found));
        }
    }
    std::shared_ptr<SnapResult> best = ChooseBestSnap(worldPos, stuff, settings);
    if (best == nullptr) {
        return nullptr;
    }
    best->snapRotation = GetWorldSnapRotation(stuff, *best->rotation, &rotations).EulerAngles();
    // Moving to the edge comes after the choice, so the shift has no influence on which pose wins.
    if (settings.SnapToEdgeDistanceInCells > 0) {
        SnapResultToEdge(*best, settings);
    }
    if (EnableDebugLog) {
        engine::Log::Debug("{}", best->Debug_ToLogString("best"));
    }
    return best;
}

// Finds one place for one pose in two passes. The first tries the nearest offsets and keeps the
// one closest to the point; if none fits, the second walks the rest of the spiral and takes the
// first fit.
std::shared_ptr<SnapResult> SnappingGrid::LookForRotationClosestSnap(const Vector3& worldPos,
                                                                     const PossibleRotation& rot,
                                                                     const SnapSettings& settings) {
    const int radius = rot.IsSideOriented() ? settings.SideSnappingSearchRadius : settings.SearchRadius;
    const CellAddress size = CalculateSizeInCells(rot.fullSize);
    const CellAddress centre = GetCellByLocalPos(_transform->InverseTransformPoint(worldPos));
    const std::vector<CellAddress>& list = GetCheckCellsList(radius);
    // Truncating division: an odd footprint centres on the cell under the point, an even one leans low.
    const CellAddress origin(centre.wi - size.wi / 2, centre.hi - size.hi / 2);
    const auto areaAt = [&](const CellAddress& offset) {
        return CellsArea(origin + offset, origin + offset + size - CellAddress(1, 1));
    };

    // Limited to the list's length, since a small radius may offer fewer offsets than asked:
    // radius 0 has one. A count of 0 or less skips the comparing pass, leaving spiral order to
    // decide.
    const std::size_t nearestCount =
        settings.SearchMinDistanceCellsCount > 0
            ? std::min(list.size(), static_cast<std::size_t>(settings.SearchMinDistanceCellsCount))
            : 0;
    bool kept = false;
    CellsArea keptArea;
    Vector3 keptPos;
    Vector3 keptOnGrid;
    float keptDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < nearestCount; ++i) {
        const CellsArea area = areaAt(list[i]);
        Vector3 snapPos;
        Vector3 onGrid;
        if (!CanBeSnaped(area, rot, settings, snapPos, onGrid)) {
            continue;
        }
        // Measured to the point on the grid plane and not to the lifted position, so a tall pose
        // isn't judged farther away than a flat one on the same cells.
        const float distance = Vector3::Distance(worldPos, onGrid);
        // The strict comparison lets the earlier offset win a tie.
        if (!kept || distance < keptDistance) {
            kept = true;
            keptArea = area;
            keptPos = snapPos;
            keptOnGrid = onGrid;
            keptDistance = distance;
        }
    }
    if (kept) {
        auto result = std::make_shared<SnapResult>();
        result->snapPosition = keptPos;
        result->positionForHint = keptOnGrid;
        result->distanceFromPosition = keptDistance;
        result->cellsArea = keptArea;
        return result;
    }
    // With the defaults these are offsets 9 to 24, the outer ring. The order of the list stands in
    // for distance here, so the result isn't necessarily the closest fit in that ring.
    for (std::size_t i = nearestCount; i < list.size(); ++i) {
        if (auto found = GetSnapResultForArea(worldPos, areaAt(list[i]), rot, settings)) {
            return found;
        }
    }
    return nullptr;
}

// Returns null when the area fails a check. The rotation and snapRotation are left for the caller
// to fill.
std::shared_ptr<SnapResult> SnappingGrid::GetSnapResultForArea(const Vector3& worldPos, const CellsArea& area,
                                                               const PossibleRotation& rot,
                                                               const SnapSettings& settings) {
    Vector3 snapPos;
    Vector3 onGrid;
    if (!CanBeSnaped(area, rot, settings, snapPos, onGrid)) {
        return nullptr;
    }
    auto result = std::make_shared<SnapResult>();
    result->snapPosition = snapPos;
    result->positionForHint = onGrid;
    result->distanceFromPosition = Vector3::Distance(worldPos, onGrid);
    result->cellsArea = area;
    return result;
}

// Runs the cheap tests before the physics queries and stops at the first failure. The two
// positions may be partly filled when it returns false, so read them just after a true result.
bool SnappingGrid::CanBeSnaped(const CellsArea& area, const PossibleRotation& rot, const SnapSettings& settings,
                               Vector3& snapPos, Vector3& snapPosOnGrid) {
    snapPos = {};
    snapPosOnGrid = {};
    // Must stay first: CellsAreFree below indexes the grid with these addresses.
    if (!ContainsArea(area)) {
        return false;
    }
    if (settings.RespectFreeSpace && !(settings.UseBoundsForChecks ? CellsAreFree2(area) : CellsAreFree(area))) {
        return false;
    }
    // The mean of the two corner cells is the middle of the area for odd and even sizes alike:
    // cells 4 to 7 give (4.5 + 7.5) / 2 = 6, the border between cells 5 and 6.
    snapPosOnGrid = (GetCellWorldCenter(area.bl) + GetCellWorldCenter(area.tr)) * 0.5f;
    snapPos = GetObjectPositionOnTopOfGrid(snapPosOnGrid, rot.selfSize / 2);
    if (!WillVisibleToUser(snapPos, rot, settings)) {
        if (EnableDebugLog) {
            engine::Log::Debug("will be invisible {}", area.Debug_Str());
        }
        return false;
    }
    // Takes the point on the surface, unlike the visibility test, because the overlap test raises
    // its box by itself.
    if (!WillNotOvelapOtherThings(snapPosOnGrid, rot.fullSize, settings)) {
        return false;
    }
    if (rot.IsSideOriented() && settings.ValidateSideSnapping && !CanBeSideSnaped(area.bl, area.tr)) {
        return false;
    }
    return true;
}

bool SnappingGrid::WillVisibleToUser(const Vector3& worldSnapPos, const PossibleRotation& rot,
                                     const SnapSettings& settings) const {
    if (!settings.RespectVisibility) {
        return true;
    }
    Vector3 point = worldSnapPos;
    // Floor poses can be judged by a point nearer their top: a height of 0.4 with an offset of 0.5
    // raises it by 0.1. The shift is along world up, and an offset of 0 keeps the item's centre.
    if (rot.orientation == ShelfOrientation::Floor) {
        point += Vector3::Up() * (rot.fullSize.y * 0.5f * settings.VisibilityCheckOffset);
    }
    const bool visible =
        PhysicsHelper::IsVisibleToUser(point, rot.fullSize.x, rot.fullSize.z, settings.RayToCamera.Direction(),
                                       settings.StuffVisibilityTolerance, settings.ShouldBeVisiblePointsCount);
    if (!visible && EnableDebugLog) {
        engine::Log::Debug("will be not visible");
    }
    return visible;
}

bool SnappingGrid::WillNotOvelapOtherThings(const Vector3& worldPosOnGrid, const Vector3& fullSize,
                                            const SnapSettings& settings) const {
    if (!settings.RespectNotOverlap) {
        return true;
    }
    // A positive OverlapCheckHeight replaces the item's own height for both the limit below and
    // the box. The default of -1 uses the pose's height.
    const float height = settings.OverlapCheckHeight > 0 ? settings.OverlapCheckHeight : fullSize.y;
    if (height > settings.MaxAllowedHeight) {
        if (EnableDebugLog) {
            engine::Log::Debug("height {0}, max allowed {1}", height, settings.MaxAllowedHeight);
        }
        return false;
    }
    // The box keeps most of a cell clear of each side, so that neighbours touching the item don't count. Items
    // narrower than one and a half cells give a negative half extent, which the query takes by its size.
    const float inset = 0.75f * _worldCellSize;
    // An item 0.5 wide on cells of 0.1 has an inset of 0.075 and a half extent of 0.175, so the
    // box is 0.35 wide.
    const Vector3 halfExtents(fullSize.x / 2 - inset, height / 2, fullSize.z / 2 - inset);
    // Raising the centre by half the height stands the box on the surface, along the grid's
    // normal.
    const Vector3 centre = worldPosOnGrid + FromLocalToWorldDir(_localNormal) * (height / 2);
    // Zero is taken literally as a mask with no layers; a negative value is what selects the
    // default.
    const std::uint32_t mask = settings.NotOverlapLayerMask < 0
                                   ? PhysicsHelper::StuffOverlapCheckLayerMask()
                                   : static_cast<std::uint32_t>(settings.NotOverlapLayerMask);
    auto& buffer = PhysicsHelper::RequestColliders();
    const std::size_t hits = engine::Physics::OverlapBox(centre, halfExtents, _transform->Rotation(), buffer, mask);
    for (std::size_t i = 0; i < hits; ++i) {
        // The box touches the surface it stands on, so a collider on the grid's own transform is
        // skipped. Any other hit refuses the place.
        if (&buffer[i]->GetTransform() != _transform) {
            if (EnableDebugLog) {
                engine::Log::Debug("will overlap: {}", buffer[i]->GetSceneObject().Name());
            }
            return false;
        }
    }
    return true;
}

// A side-oriented item must lean on something along its longer side: a full row of side-oriented
// neighbours, or the grid's edge if it has no such neighbours. For cells (3, 0) to (3, 2), columns
// 2 and 4 are counted over rows 0 to 2, and one of them must reach 3.
bool SnappingGrid::CanBeSideSnaped(const CellAddress& bl, const CellAddress& tr) const {
    const int width = tr.wi - bl.wi + 1;
    const int depth = tr.hi - bl.hi + 1;
    int low = 0;
    int high = 0;
    if (width < depth) {
        for (int hi = bl.hi; hi <= tr.hi; ++hi) {
            low += CellIsOccupiedBySideObject(bl.wi - 1, hi) ? 1 : 0;
            high += CellIsOccupiedBySideObject(tr.wi + 1, hi) ? 1 : 0;
        }
        // The edge counts just when both sides have no side-oriented neighbour. With one neighbour
        // along a depth of 3, the place is refused even at the edge.
        if (low == 0 && high == 0) {
            return bl.wi == 0 || tr.wi == _gridSize.wi - 1;
        }
        return high >= depth || low >= depth;
    }
    // Areas wider than deep, and square ones, lean along H instead: the rows before and after are
    // counted over the width.
    for (int wi = bl.wi; wi <= tr.wi; ++wi) {
        low += CellIsOccupiedBySideObject(wi, bl.hi - 1) ? 1 : 0;
        high += CellIsOccupiedBySideObject(wi, tr.hi + 1) ? 1 : 0;
    }
    if (low == 0 && high == 0) {
        return bl.hi == 0 || tr.hi == _gridSize.hi - 1;
    }
    return high >= width || low >= width;
}

// Scoring -----------------------------------------------------------------------------------------------------------

std::shared_ptr<PossibleRotation> SnappingGrid::PaddingPreferredPose(const Vector3& hitPos, const Stuff& stuff,
                                                                     const SnapSettings& settings) const {
    // Measures the free cells around the point under the cursor position passed in, then takes the
    // tighter side on each axis.
    const CellsArea p = CalculatePadding(GetCellByLocalPos(_transform->InverseTransformPoint(hitPos)));
    const int padW = std::min(p.bl.wi, p.tr.wi);
    const int padH = std::min(p.bl.hi, p.tr.hi);
    const int threshold = settings.Weights.ApplyStuffPaddingThreshold;
    if (EnableDebugLog) {
        engine::Log::Debug("w {0} h {1} threshold {2}", padW, padH, threshold);
    }
    const auto& poses = stuff.PossibleRotations();
    // With 1 free cell along W, 4 along H and a threshold of 1, the first pose is preferred. Equal
    // gaps, or gaps above the threshold, prefer none.
    if (padW < padH && padW <= threshold) {
        return poses[0];
    }
    if (padH < padW && padH <= threshold) {
        // Needs an item with at least two poses. ChooseBestSnap guarantees that by returning early
        // for items with fewer.
        return poses[1];
    }
    return nullptr;
}

// Adds up the weights that apply to a candidate; the caller subtracts the sum from its distance.
// With an orientation weight of 5, a candidate 0.30 away scores -4.70 and beats an unweighted one
// at 0.05.
float SnappingGrid::ScoreLowering(const SnapResult& candidate, const Stuff& stuff, const SnapSettings& settings,
                                  const std::shared_ptr<PossibleRotation>& paddingPreferred) const {
    const SnapSettings::BestSnapWeights& weights = settings.Weights;
    const PossibleRotation& pose = *candidate.rotation;
    const auto& poses = stuff.PossibleRotations();
    float lowering = 0;
    const auto& current = stuff.CurrentSnap();
    // The current pose is recognised by its index, while the orientation and padding tests below
    // compare pointers into the item's own pose list.
    if (current && current->rotation && current->rotation->index == pose.index) {
        lowering += weights.StuffCurrentRotationWeight;
    }
    if (pose.orientation == ShelfOrientation::Floor) {
        if (_stuffOrientation == StuffOrientation::Rotation_0 && candidate.rotation == poses[0]) {
            lowering += weights.StuffOrientationWeight;
        }
        if (_stuffOrientation == StuffOrientation::Rotation_90 && poses.size() > 1 && candidate.rotation == poses[1]) {
            lowering += weights.StuffOrientationWeight;
        }
        if (paddingPreferred != nullptr && candidate.rotation == paddingPreferred) {
            lowering += weights.StuffPaddingWeight;
        }
    }
    if (pose.IsSideOriented()) {
        lowering += weights.StuffSideOrientationWeight;
    }
    // The default priority of -1 matches no pose whose index is zero or higher.
    if (pose.index == settings.StuffPriorityRotationIndex) {
        lowering += weights.StuffPriorityRotationIndexWeight;
    }
    return lowering;
}

// Picks from _possibleSnaps, which LookForSnap must have filled with rotations set. Returns null
// if no pose found a place.
std::shared_ptr<SnapResult> SnappingGrid::ChooseBestSnap(const Vector3& hitPos, const Stuff& stuff,
                                                         const SnapSettings& settings) {
    if (EnableDebugLog) {
        const auto& current = stuff.CurrentSnap();
        if (current && current->rotation) {
            const Vector3& a = current->rotation->angles;
            engine::Log::Debug("-------- possible snaps for pos ({}, {}, {}) / current snap:{} - ({}, {}, {})",
                               hitPos.x, hitPos.y, hitPos.z, current->rotation->index, a.x, a.y, a.z);
        } else {
            engine::Log::Debug("-------- possible snaps for pos ({}, {}, {}) / no current snap", hitPos.x, hitPos.y,
                               hitPos.z);
        }
        for (std::size_t i = 0; i < _possibleSnaps.size(); ++i) {
            engine::Log::Debug("{}", _possibleSnaps[i]->Debug_ToLogString(std::to_string(i)));
        }
    }
    if (_possibleSnaps.empty()) {
        return nullptr;
    }
    // A lone candidate is returned unscored, so its distanceFromPosition is still the plain
    // distance.
    if (_possibleSnaps.size() == 1 || stuff.PossibleRotations().size() <= 1) {
        return _possibleSnaps.front();
    }
    // Padding is considered when the orientation preference is off, either for this grid or
    // through a weight of zero or less. Otherwise the preferred pose stays null and adds nothing.
    const bool byPadding =
        _stuffOrientation == StuffOrientation::Disable || settings.Weights.StuffOrientationWeight <= 0;
    const std::shared_ptr<PossibleRotation> paddingPreferred =
        byPadding ? PaddingPreferredPose(hitPos, stuff, settings) : nullptr;
    for (const auto& candidate : _possibleSnaps) {
        // The score replaces the distance in the candidate itself and may be negative. Score each
        // candidate once, or its weights would be taken off twice.
        candidate->distanceFromPosition -= ScoreLowering(*candidate, stuff, settings, paddingPreferred);
    }
    // Scores compare in hundredths, which is no strict order: scan for the first minimum rather than sort.
    const auto hundredths = [](float distance) { return distance * 100.0f; };
    std::shared_ptr<SnapResult> best = _possibleSnaps.front();
    for (const auto& candidate : _possibleSnaps) {
        // 0.304 against 0.300 differs by 0.4 hundredths, which rounds to 0, so the earlier
        // candidate stays; 0.29 against 0.30 gives -1 and wins. Nearness of this kind doesn't
        // chain: 0.300 ties with 0.304 and 0.304 with 0.308, yet 0.300 and 0.308 differ.
        if (engine::RoundToInt(hundredths(candidate->distanceFromPosition) - hundredths(best->distanceFromPosition)) <
            0) {
            best = candidate;
        }
    }
    return best;
}

// Rotations ---------------------------------------------------------------------------------------------------------

engine::Quaternion SnappingGrid::GetWorldSnapRotation(const PossibleRotation& rot) const {
    // Composes parent, owner and pose from the outside in, so the pose's angles are relative to
    // the surface. An owner without a parent starts from identity.
    const engine::Transform* parent = _transform->Parent();
    const engine::Quaternion parentRotation = parent ? parent->Rotation() : engine::Quaternion::Identity();
    return parentRotation * _transform->LocalRotation() * engine::Quaternion::Euler(rot.angles);
}

// Keeps the item facing one of its listed ways in the world even when the shelf is turned. If no
// pose of the same kind has a yaw close to the computed one, the item is turned by 180 degrees,
// which on a level grid leaves its footprint on the same cells.
engine::Quaternion SnappingGrid::GetWorldSnapRotation([[maybe_unused]] const Stuff& stuff, const PossibleRotation& rot,
                                                      const RotationList* allPossibleRotations) const {
    constexpr float FacingToleranceDegrees = 5.0f;
    constexpr float SideToleranceDegrees = 90.0f;
    constexpr float HalfTurn = 180.0f;
    const engine::Quaternion q = GetWorldSnapRotation(rot);
    if (allPossibleRotations == nullptr || IsWall()) {
        return q;
    }
    const Vector3 e = q.EulerAngles();
    for (const auto& pose : *allPossibleRotations) {
        if (pose->orientation != rot.orientation || pose->sideOrientation != rot.sideOrientation) {
            continue;
        }
        // With poses at 0 and 90 and a computed yaw of 270, the differences are 270 and 180, so
        // the yaw becomes 450, the same as 90. Side-oriented poses accept up to 90 degrees and so
        // are turned less often.
        const float d = std::fabs(pose->angles.y - e.y);
        if (d < FacingToleranceDegrees || (d <= SideToleranceDegrees && rot.IsSideOriented())) {
            return q;
        }
    }
    return engine::Quaternion::Euler(e.x, e.y + HalfTurn, e.z);
}

// Hints -------------------------------------------------------------------------------------------------------------

std::shared_ptr<SnapResult> SnappingGrid::FindAnySnapping(const Stuff& stuff, const SnapSettings& settings) {
    constexpr float KeyScale = 1000.0f;
    // Lists the free cells, orders them from the middle outwards and returns the first place that
    // passes CanBeSnaped. No point is searched from, so the result's distanceFromPosition keeps
    // its initial largest float.
    _freeCells.clear();
    for (int wi = 0; wi < _gridSize.wi; ++wi) {
        for (int hi = 0; hi < _gridSize.hi; ++hi) {
            if (GetCellState(wi, hi) == CellState::Free) {
                _freeCells.emplace_back(wi, hi);
            }
        }
    }
    const CellAddress centre(_gridSize.wi / 2, _gridSize.hi / 2);
    // The key is the squared distance in cells times 1000. Around a centre of (5, 5), cell (4, 5)
    // gets 1000 and (4, 4) gets 2000.
    const auto key = [&centre](const CellAddress& c) {
        const float dw = static_cast<float>(c.wi - centre.wi);
        const float dh = static_cast<float>(c.hi - centre.hi);
        return engine::RoundToInt((dw * dw + dh * dh) * KeyScale);
    };
    // Ties keep the collection order (columns outer, rows inner), so equal keys come in a fixed order.
    std::sort(_freeCells.begin(), _freeCells.end(), [&key](const CellAddress& a, const CellAddress& b) {
        const int ka = key(a);
        const int kb = key(b);
        if (ka != kb) {
            return ka < kb;
        }
        return a.wi != b.wi ? a.wi < b.wi : a.hi < b.hi;
    });
    const RotationList& rotations = GetPossibleStuffRotations(stuff);
    // Cells are the outer loop, so closeness to the middle decides first, and the item's pose
    // order decides within a cell. The weights play no part.
    for (const CellAddress& cell : _freeCells) {
        for (const auto& pose : rotations) {
            // The free cell is the low corner of the tried area, not its centre, so the item
            // extends from it towards higher addresses.
            const CellsArea area(cell, cell + CalculateSizeInCells(pose->fullSize) - CellAddress(1, 1));
            Vector3 snapPos;
            Vector3 onGrid;
            if (CanBeSnaped(area, *pose, settings, snapPos, onGrid)) {
                auto result = std::make_shared<SnapResult>();
                result->snapPosition = snapPos;
                result->positionForHint = onGrid;
                result->rotation = pose;
                result->snapRotation = GetWorldSnapRotation(stuff, *pose, &rotations).EulerAngles();
                result->cellsArea = area;
                return result;
            }
        }
    }
    return nullptr;
}

// Padding and edges -------------------------------------------------------------------------------------------------

int SnappingGrid::FreeRun(CellAddress from, CellAddress step) const {
    // Counts free cells from the start cell, included, until the first one that isn't free; a
    // taken start gives 0. The loop ends at the border because CellIsFree must be false there, and
    // the step must not be zero.
    int run = 0;
    for (CellAddress cell = from; CellIsFree(cell.wi, cell.hi); cell = cell + step) {
        ++run;
    }
    return run;
}

// The returned CellsArea holds four counts, not addresses: bl carries the free cells to the left
// and below, tr those to the right and above.
CellsArea SnappingGrid::CalculatePadding(const CellAddress& cell) const {
    const int left = FreeRun(cell + Offsets[2], Offsets[2]);
    const int right = FreeRun(cell + Offsets[0], Offsets[0]);
    const int below = FreeRun(cell + Offsets[1], Offsets[1]);
    const int above = FreeRun(cell + Offsets[3], Offsets[3]);
    return {{left, below}, {right, above}};
}

// Takes the shortest run along each side, since that is how far the whole area can slide: rows
// with 3 and 2 free cells give 2. Counting starts just outside the area, so the state of its own
// cells doesn't matter.
CellsArea SnappingGrid::CalculatePadding(const CellsArea& area) const {
    constexpr int Unbounded = std::numeric_limits<std::int32_t>::max();
    int left = Unbounded;
    int right = Unbounded;
    int below = Unbounded;
    int above = Unbounded;
    for (int hi = area.bl.hi; hi <= area.tr.hi; ++hi) {
        left = std::min(left, FreeRun({area.bl.wi - 1, hi}, Offsets[2]));
        right = std::min(right, FreeRun({area.tr.wi + 1, hi}, Offsets[0]));
    }
    for (int wi = area.bl.wi; wi <= area.tr.wi; ++wi) {
        below = std::min(below, FreeRun({wi, area.bl.hi - 1}, Offsets[1]));
        above = std::min(above, FreeRun({wi, area.tr.hi + 1}, Offsets[3]));
    }
    return {{left, below}, {right, above}};
}

// Slides a chosen place against a nearby obstacle or edge. The result's rotation must already be
// set, because its selfSize is needed to rebuild the lifted position.
void SnappingGrid::SnapResultToEdge(SnapResult& best, const SnapSettings& settings) const {
    const CellsArea p = CalculatePadding(best.cellsArea);
    const int d = settings.SnapToEdgeDistanceInCells;
    // A run of 0 means the item already touches on that side, and one above the limit is too far.
    // With a limit of 2, runs of 2 on the left and 5 on the right give dx = -2.
    const auto close = [d](int run) { return run >= 1 && run <= d; };
    const int dx = (close(p.tr.wi) ? p.tr.wi : 0) - (close(p.bl.wi) ? p.bl.wi : 0);
    const int dy = (close(p.tr.hi) ? p.tr.hi : 0) - (close(p.bl.hi) ? p.bl.hi : 0);
    // Each axis alone lands on free cells; both together may reach a corner nobody measured, so fall back to one.
    const auto landsFree = [this](const CellsArea& area) { return ContainsArea(area) && CellsAreFree(area); };
    CellsArea moved = best.cellsArea;
    // Tries the diagonal move first, then W alone, then H alone. If none lands on free cells, or
    // both shifts are 0, the place stays as it was.
    for (const CellAddress& offset : {CellAddress(dx, dy), CellAddress(dx, 0), CellAddress(0, dy)}) {
        const CellsArea candidate = best.cellsArea.Shifted(offset);
        if (landsFree(candidate)) {
            moved = candidate;
            break;
        }
    }
    if (moved == best.cellsArea) {
        return;
    }
    // The cells, the hint point and the snap position describe the same place and have to change
    // together.
    best.cellsArea = moved;
    best.positionForHint = (GetCellWorldCenter(moved.bl) + GetCellWorldCenter(moved.tr)) * 0.5f;
    best.snapPosition = GetObjectPositionOnTopOfGrid(best.positionForHint, best.rotation->selfSize / 2);
}

} // namespace stowly
