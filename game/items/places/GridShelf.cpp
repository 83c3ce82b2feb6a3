/*
 * Lays a grid of cells over a surface and hands snap searches to it, writing the shelf into each
 * result so that a later call can find its way back. The grid is built on creation from the
 * shape's bounds, with the holes cut out and the target areas measured against it; where no bounds
 * are found there is no grid, and the searches find nothing. Occupancy is kept in the grid alone.
 * The static methods look for shelves by distance, bounds or scene: some reserve cells at once,
 * others only propose a snap and leave the occupying to their caller.
 */
#include "game/items/places/GridShelf.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "game/cameras/RoomCamera.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/ShelfArea.h"
#include "game/items/places/ShelfHole.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/Level.h"

namespace stowly {
namespace {

constexpr float HeightProbeLift = 0.1f; // the height ray starts this far above the shelf, and adds it back
constexpr float HeightProbeLength = 100.0f;
constexpr float LowestMaxHeight = 0.251f; // just over one cell, so that one-cell items still fit under a low board

// The complement of a single layer's bit, so the height ray below can hit every other layer.
std::uint32_t AllButIgnoreRaycast() {
    return ~engine::Layers::Bit(engine::Layers::NameToLayer(GameLayers::IgnoreRaycast));
}

// Whether a place among the shelf's ancestors (a piece of furniture) counts the shelf as its own.
bool BelongsToAnotherPlace(const GridShelf& shelf) {
    // The walk starts at the parent, so the shelf's own object is not asked. Each ancestor may
    // carry several places, and one that claims the shelf is enough.
    for (const engine::SceneObject* object = shelf.GetSceneObject().Parent(); object != nullptr;
         object = object->Parent()) {
        std::vector<AbstractTargetPlace*> places;
        object->GetComponents<AbstractTargetPlace>(places);
        if (std::any_of(places.begin(), places.end(),
                        [&shelf](const AbstractTargetPlace* place) { return place->Contains(shelf); })) {
            return true;
        }
    }
    return false;
}

} // namespace

void GridShelf::Describe(engine::TypeBuilder<GridShelf>& type) {
    type.Base<AbstractShelf>();
    type.Field("StuffOrientation", &GridShelf::StuffOrientation);
    type.Field("SideOrientation", &GridShelf::SideOrientation);
    type.Field("EnableDebugLog", &GridShelf::EnableDebugLog);
    type.Field("MaxHeight", &GridShelf::MaxHeight);
}

void GridShelf::HandleCreated() {
    SaveCurrentRoom();
    SaveCamera();
    SetShelfLayer();
    // The shelf's mesh only marks the surface's volume; it is never drawn in play.
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->SetEnabled(false);
    }
    BuildGrid();
}

// A second call replaces the grid, and the cells occupied in the old one are forgotten with it.
// When the shape has no bounds, nothing is touched.
void GridShelf::BuildGrid() {
    const auto bounds = Utils::GetLocalShapeBounds(GetSceneObject());
    if (!bounds) {
        return;
    }
    engine::Transform& transform = GetTransform();
    _grid = std::make_unique<SnappingGrid>(transform, bounds->Min(), bounds->Max(), transform.Up(), CellSize,
                                           SideOrientation, StuffOrientation, GridSizeRoundType::Floor);
    _grid->EnableDebugLog = EnableDebugLog;
    std::vector<ShelfHole*> holes;
    GetSceneObject().GetComponentsInChildren(holes);
    for (ShelfHole* hole : holes) {
        // Only enabled holes take cells away; those under a disabled hole stay in use.
        if (hole->Enabled()) {
            _grid->InactivateCells(hole->CalculateCellsArea(*_grid));
        }
    }
    _grid->SetMaxHeight(MaxHeight);
    std::vector<ShelfArea*> areas;
    GetSceneObject().GetComponentsInChildren(areas);
    // Cleared so that a rebuild does not list the same areas twice.
    _targetAreas.clear();
    for (ShelfArea* area : areas) {
        if (area->Enabled()) {
            // The area's cells are worked out against this grid, so this has to be repeated
            // whenever the grid is rebuilt. Disabled areas are left out and cannot make an item
            // valid here.
            area->CalculateCellsArea(*_grid);
            _targetAreas.emplace_back(area);
        }
    }
}

engine::Vector2Int GridShelf::SizeInCells() const {
    // Without a grid the shelf reports one cell and not zero.
    if (!_grid) {
        return {1, 1};
    }
    return {_grid->GridSize().wi, _grid->GridSize().hi};
}

std::shared_ptr<SnapResult> GridShelf::LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) {
    if ((settings.RespectLockDoors && LockedByDoors()) || !_grid) {
        return nullptr;
    }
    // These three writes go into the caller's own settings and remain there after the call. Each
    // search sets them afresh, so nothing carries over when the same settings are tried on one
    // shelf after another.
    settings.SetDirectionToCamera(ToCameraDirection());
    settings.StuffPriorityRotationIndex = -1;
    settings.MaxAllowedHeight = MaxHeight;
    auto result = _grid->LookForSnap(pos, stuff, settings);
    if (result) {
        // TryToFreeArea reaches the shelf through this pointer; a result without it could not be
        // given back.
        result->shelf = this;
    }
    return result;
}

void GridShelf::OccupyCells(const SnapResult& result, [[maybe_unused]] Stuff* stuff) {
    if (_grid) {
        // A result without a rotation counts as not side oriented.
        _grid->OccupyCells(result.cellsArea, result.rotation && result.rotation->IsSideOriented());
    }
}

void GridShelf::FreeCells(const SnapResult& result, [[maybe_unused]] Stuff* stuff) {
    if (_grid) {
        // The area alone decides what is freed, so it must be the one that was occupied.
        _grid->FreeCells(result.cellsArea);
    }
}

bool GridShelf::CanReceiveStuff(Stuff& stuff) {
    // False whenever there is no grid; FindHintSnapping relies on that.
    return IsDedicatedTo(stuff) && _grid && _grid->CanReceiveStuff(stuff);
}

// There are two ways to be valid: the item's list accepts the shelf as a whole, or one target area
// accepts the item. An item without a list can still pass through an area.
bool GridShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) {
    const StuffTargetPlaces* targets = stuff.TargetPlaces();
    if (targets != nullptr && targets->IsValidPlace(*this, stuff)) {
        return true;
    }
    return std::any_of(_targetAreas.begin(), _targetAreas.end(), [&](const engine::Ref<ShelfArea>& area) {
        // The reference is tested first because an area may be gone since the grid was built.
        return area && area->IsValidForStuff(stuff, result);
    });
}

bool GridShelf::ContainsArea(const CellsArea& area) const {
    return _grid && _grid->ContainsArea(area);
}

std::shared_ptr<SnapResult> GridShelf::FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) {
    // This also rules out a missing grid, which is why _grid is used below without a test.
    if (!CanReceiveStuff(stuff)) {
        return nullptr;
    }
    SnapSettings settings;
    // A shelf anywhere under a door is searched without the visibility test, even when the caller
    // asks for it.
    settings.RespectVisibility = checkVisibilty && GetSceneObject().GetComponentInParent<Door>(true) == nullptr;
    settings.RespectFreeSpace = checkFreeSpace;
    settings.MaxAllowedHeight = MaxHeight;
    settings.SetDirectionToCamera(ToCameraDirection());
    auto result = _grid->FindAnySnapping(stuff, settings);
    if (result) {
        result->shelf = this;
    }
    return result;
}

bool GridShelf::IsWallShelf() const {
    return _grid && _grid->IsWall();
}

bool GridShelf::SuitableForStuff(Stuff& stuff) const {
    // Unlike CanReceiveStuff, this does not ask whether the shelf is dedicated to the item.
    return _grid && _grid->HasEnoughSizeForStuff(stuff);
}

// Measures the room above the shelf with a ray. On an upright shelf with a board 0.4 above it, the
// ray starts at 0.1, reports 0.3, and the lift brings the result back to 0.4. When nothing is hit,
// the earlier MaxHeight is kept.
void GridShelf::CalculateMaxHeight() {
    const engine::Transform& transform = GetTransform();
    const engine::Ray ray(transform.Position() + engine::Vector3::Up() * HeightProbeLift, transform.Up());
    if (const auto hit = engine::Physics::Raycast(ray, HeightProbeLength, AllButIgnoreRaycast())) {
        MaxHeight = hit->distance + HeightProbeLift;
    }
    // Applies to a kept value as well as a measured one: a gap of 0.15 becomes 0.251.
    if (MaxHeight < CellSize) {
        MaxHeight = LowestMaxHeight;
    }
    // The grid was given its limit when it was built, so a new one has to be passed on.
    if (_grid) {
        _grid->SetMaxHeight(MaxHeight);
    }
}

void GridShelf::EnableColliders(bool value) {
    std::vector<engine::Collider*> colliders;
    // Covers this object's colliders only; those of its children keep their state.
    GetSceneObject().GetComponents(colliders);
    for (engine::Collider* collider : colliders) {
        collider->SetEnabled(value);
    }
}

engine::Bounds GridShelf::Bounds() const {
    return ShelfHole::ShapeWorldBounds(GetSceneObject());
}

// Reservations ------------------------------------------------------------------------------------------------------

std::shared_ptr<SnapResult> GridShelf::TryToOccupyAreaInCloseShelf(const engine::SceneObject& t,
                                                                   const engine::Bounds& bb, float radius) {
    // The middle of the underside: a box centred at y = 1 with a half height of 0.4 is searched
    // from y = 0.6. Extents are half sizes, whereas the call below takes the full size.
    const engine::Vector3 bottom = bb.Center() - engine::Vector3::Up() * bb.Extents().y;
    return TryToOccupyAreaInCloseShelf(t, bottom, bb.Size(), radius, ShelfOrientation::Floor);
}

std::shared_ptr<SnapResult> GridShelf::TryToOccupyAreaInCloseShelf(const engine::SceneObject& t,
                                                                   const engine::Vector3& pos,
                                                                   const engine::Vector3& size, float radius,
                                                                   ShelfOrientation orientation) {
    engine::Vector3 closest;
    GridShelf* shelf = Utils::GetClosest<GridShelf>(pos, radius, false, closest);
    // Only the closest shelf is tried. If it has no grid or no fitting cells, no second shelf is
    // asked.
    if (shelf == nullptr || !shelf->_grid) {
        return nullptr;
    }
    // The pose lives only for this call and is not stored in the result here. FreeCells needs just
    // the area, so the reservation can be given back without it.
    const PossibleRotation pose(0, orientation, t.GetTransform().EulerAngles(), size, ShelfOrientation::None);
    auto result = shelf->_grid->LookForRotationClosestSnap(pos, pose, *SnapSettings::LookForPredefinedSnap());
    if (result) {
        result->shelf = shelf;
        // The cells are taken at once, so a caller that drops the result must first hand it to
        // TryToFreeArea.
        shelf->_grid->OccupyCells(result->cellsArea, false);
    }
    return result;
}

std::vector<GridShelf::OccupationArea> GridShelf::OccupyClosestShelfInRadius(const engine::Vector3& searchPos,
                                                                             float searchRadius,
                                                                             const engine::Bounds& bb,
                                                                             const engine::SceneObject& transform) {
    std::vector<OccupationArea> taken;
    engine::Vector3 closest;
    GridShelf* shelf = Utils::GetClosest<GridShelf>(searchPos, searchRadius, false, &transform, closest);
    if (shelf != nullptr && shelf->_grid) {
        // The area comes straight from the corners of the bounds; no search for free cells is
        // made, unlike in TryToOccupyAreaInCloseShelf.
        const CellsArea area = shelf->_grid->GetCellsArea(bb.Min(), bb.Max());
        // The list holds one entry or none. The grid is told only the area, so this pair is what a
        // caller needs to free the same cells again.
        taken.push_back({shelf, area});
        shelf->_grid->OccupyCells(area, false);
    }
    return taken;
}

std::vector<GridShelf::OccupationArea> GridShelf::OccupyShelfsInBounds(const engine::Bounds& bb,
                                                                       const engine::SceneObject& transform) {
    std::vector<OccupationArea> taken;
    for (GridShelf* shelf : Utils::GetAllInBounds<GridShelf>(bb, &transform)) {
        // Shelves that a place above them claims, such as those of a piece of furniture, stay free
        // even when they lie within the bounds.
        if (!shelf->_grid || BelongsToAnotherPlace(*shelf)) {
            continue;
        }
        const CellsArea area = shelf->_grid->GetCellsArea(bb.Min(), bb.Max());
        taken.push_back({shelf, area});
        shelf->_grid->OccupyCells(area, false);
    }
    return taken;
}

void GridShelf::TryToFreeArea(const std::shared_ptr<SnapResult>& snap) {
    if (snap && snap->shelf) {
        // The call is virtual, so it works for every kind of shelf. The snap keeps its shelf and
        // area, so a second call would free the same cells again; call it once for each
        // reservation.
        snap->shelf->FreeCells(*snap, nullptr);
    }
}

std::shared_ptr<SnapResult> GridShelf::LookForClosestValidSnapInRadius(const engine::SceneObject& t,
                                                                       const engine::Vector3& pos,
                                                                       const engine::Vector3& size, float radius,
                                                                       ShelfOrientation orientation,
                                                                       const SnapSettings& settings) {
    // The grid's own overlap tests refill the shared buffer, so the shelves found are copied out first.
    std::array<engine::Collider*, PhysicsHelper::RequestCollidersCount> found{};
    auto& buffer = PhysicsHelper::RequestColliders();
    const std::size_t count = engine::Physics::OverlapSphere(pos, radius, buffer, PhysicsHelper::LookForBoxPlaceMask());
    // Only the first count entries hold hits; the rest stay null and are never visited.
    std::copy_n(buffer.begin(), count, found.begin());
    std::shared_ptr<SnapResult> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        engine::SceneObject& object = found[i]->GetSceneObject();
        GridShelf* shelf = object.GetComponent<GridShelf>();
        // A shelf that is part of t is skipped, or the object could be placed on itself.
        if (object.IsChildOf(t) || shelf == nullptr || !shelf->_grid) {
            continue;
        }
        // The grid is searched from the point of this collider nearest to pos, since pos itself
        // may lie off the shelf.
        const engine::Vector3 closest = found[i]->ClosestPoint(pos);
        // Shared, because the result returned goes on using the pose after the loop has ended.
        auto pose = std::make_shared<PossibleRotation>(0, orientation, t.GetTransform().EulerAngles(), size,
                                                       ShelfOrientation::None);
        if (!shelf->_grid->CanReceiveRotation(*pose)) {
            continue;
        }
        auto result = shelf->_grid->LookForRotationClosestSnap(closest, *pose, settings);
        // Only a larger distance is refused, so the later of two equal snaps wins: with 0.5, 0.3
        // and 0.3 the third is returned.
        if (!result || result->distanceFromPosition > bestDistance) {
            continue;
        }
        result->shelf = shelf;
        result->rotation = pose;
        result->snapRotation = pose->angles;
        // Has to be read before the move below, which leaves result null.
        bestDistance = result->distanceFromPosition;
        best = std::move(result);
    }
    return best;
}

// Tries the shelves of all loaded scenes with an item lying flat on a floor pose, and returns the
// closest snap without occupying it.
std::shared_ptr<SnapResult> GridShelf::LookForClosestValidSnap(const engine::Vector3& pos,
                                                               const engine::Vector3& angles,
                                                               const engine::Vector3& size) {
    constexpr int WholeShelfSearchRadius = 50;
    SnapSettings settings;
    settings.ValidateSideSnapping = false;
    settings.SearchRadius = WholeShelfSearchRadius;
    // Without a level or a room camera the settings keep their default direction. The forward is
    // negated because the settings expect the way towards the camera.
    if (Level* level = Level::Current()) {
        if (const RoomCamera* camera = level->GetRoomCamera()) {
            settings.SetDirectionToCamera(-camera->GetTransform().Forward());
        }
    }
    std::shared_ptr<SnapResult> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::Scene* scene : engine::Scenes::All()) {
        for (GridShelf* shelf : Utils::FindObjectsInScene<GridShelf>(*scene, false)) {
            auto pose =
                std::make_shared<PossibleRotation>(0, ShelfOrientation::Floor, angles, size, ShelfOrientation::None);
            if (!shelf->_grid || !shelf->_grid->CanReceiveRotation(*pose)) {
                continue;
            }
            // Every shelf is searched from the same pos, so the distances can be compared across
            // shelves and scenes.
            auto result = shelf->_grid->LookForRotationClosestSnap(pos, *pose, settings);
            if (!result || result->distanceFromPosition > bestDistance) {
                continue;
            }
            result->shelf = shelf;
            // The result shares ownership of the pose, which was made for this shelf alone.
            result->rotation = pose;
            result->snapRotation = angles;
            bestDistance = result->distanceFromPosition;
            best = std::move(result);
        }
    }
    return best;
}

} // namespace stowly
