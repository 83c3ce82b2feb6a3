/*
 * Turns a capsule collider into a row of snap points and hands them out to hangable items one at a
 * time. The points are built once on creation and kept in local space, so world positions are
 * worked out at each query. A search only proposes a point; its state changes when the resulting
 * snap is passed to the occupy or free call. The link between the two is the point's index,
 * carried in the snap's cell area.
 */
#include "game/items/places/LineShelf.h"

#include <cmath>
#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/extensions/HangableStuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/places/StuffTargetPlaces.h"

namespace stowly {
namespace {

// Both corners are the same cell, so an area names exactly one point: index 3 gives (3, 3)-(3, 3).
CellsArea PointArea(int index) {
    return {{index, index}, {index, index}};
}

// An item without the hangable extension is refused even by an unnamed rail.
bool HangsHere(const Stuff& stuff, int railHash) {
    const auto* hangable = stuff.GetExtension<HangableStuff>();
    return hangable != nullptr && hangable->HangingNameHash() == railHash;
}

} // namespace

void LineShelf::Describe(engine::TypeBuilder<LineShelf>& type) {
    type.Base<AbstractShelf>();
    type.Field("SideOrientation", &LineShelf::SideOrientation);
    type.Field("cellLength", &LineShelf::cellLength);
    type.Field("HangleName", &LineShelf::HangleName);
}

void LineShelf::HandleCreated() {
    SaveCamera();
    SetShelfLayer();
    SaveCurrentRoom();
    // The acceptance tests compare only this hash, so a name changed later has no effect until the
    // hash is computed again.
    HangleNameHash = HangableStuff::HashOfName(HangleName);
    BuildSnapPoints();
    SaveCamera();
}

void LineShelf::BuildSnapPoints() {
    // A rebuild starts from nothing: every new point is free, whatever was taken before, and
    // pointers to old points become invalid.
    _snapPoints.clear();
    auto* capsule = GetSceneObject().GetComponent<engine::CapsuleCollider>();
    // A positive cell length is required because it divides the rail's length below.
    if (capsule == nullptr || cellLength <= 0) {
        return;
    }
    capsule->SetIsTrigger(true);
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 scale = transform.LocalScale();
    engine::Vector3 axis;
    float length = 0;
    switch (capsule->Direction()) {
    case engine::CapsuleDirection::X:
        axis = transform.Right();
        length = capsule->Height() * scale.x;
        break;
    case engine::CapsuleDirection::Y:
        axis = transform.Up();
        length = capsule->Height() * scale.y;
        break;
    case engine::CapsuleDirection::Z:
        axis = transform.Forward();
        length = capsule->Height() * scale.z;
        break;
    }
    // The collider's centre offset is added as it stands, unrotated and unscaled.
    const engine::Vector3 middle = transform.Position() + capsule->Center();
    _a = middle - axis * (length / 2);
    _b = middle + axis * (length / 2);
    const float distance = engine::Vector3::Distance(_a, _b);
    // Only whole cells count, and the remainder is split between both ends. A rail of 1.1 with
    // cells of 0.25 gets 4 points; 0.1 is left over, so the margin is 0.125 + 0.05 = 0.175 and the
    // points lie at 0.175, 0.425, 0.675 and 0.925. A rail shorter than one cell gets none.
    const int count = static_cast<int>(std::floor(distance / cellLength));
    const engine::Vector3 unit = axis.Normalized();
    const float margin = cellLength / 2 + (distance - cellLength * static_cast<float>(count)) / 2;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 world = _a + unit * (margin + cellLength * static_cast<float>(i));
        // The index equals the point's position in the vector; the state setter relies on this to
        // look it up directly.
        _snapPoints.push_back({i, transform.InverseTransformPoint(world), CellState::Free});
    }
}

engine::Vector3 LineShelf::PointPosition(const SnapPoint& point) const {
    return GetTransform().TransformPoint(point.localPos);
}

engine::Vector2Int LineShelf::SizeInCells() const {
    return {static_cast<int>(_snapPoints.size()), 1};
}

const LineShelf::SnapPoint* LineShelf::FindClosestFreeSnappingPoint(const engine::Vector3& worldPos) const {
    const SnapPoint* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const SnapPoint& point : _snapPoints) {
        if (point.state != CellState::Free) {
            continue;
        }
        // Squared distances order the points just as real ones do, without a square root. The
        // strict comparison below keeps the earlier point on a tie.
        const float distance = (PointPosition(point) - worldPos).SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = &point;
        }
    }
    return closest;
}

std::shared_ptr<PossibleRotation> LineShelf::GetCorrectRotation(const Stuff& stuff) const {
    for (const auto& pose : stuff.PossibleRotations()) {
        if (pose->enabled && pose->sideOrientation == SideOrientation) {
            return pose;
        }
    }
    return nullptr;
}

// Nothing is reserved here, so repeated searches during a drag may return the same point. Only the
// closest free point is tested for visibility: if it is hidden, the search fails and doesn't try
// the next one.
std::shared_ptr<SnapResult> LineShelf::LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) {
    if (settings.RespectLockDoors && LockedByDoors()) {
        return nullptr;
    }
    const SnapPoint* point = FindClosestFreeSnappingPoint(pos);
    if (point == nullptr) {
        return nullptr;
    }
    const engine::Vector3 at = PointPosition(*point);
    std::shared_ptr<PossibleRotation> pose = GetCorrectRotation(stuff);
    if (!WillVisibleToUser(at, settings) || !pose) {
        return nullptr;
    }
    auto result = std::make_shared<SnapResult>();
    result->shelf = static_cast<IShelf*>(this);
    result->rotation = pose;
    result->snapRotation = pose->angles;
    result->snapPosition = at;
    result->positionForHint = at;
    result->cellsArea = PointArea(point->index);
    return result;
}

bool LineShelf::ContainsArea(const CellsArea& area) const {
    // Only the first corner's horizontal index is examined. With 4 points, 0 to 3 belong to the
    // rail and 4 doesn't.
    return area.bl.wi >= 0 && static_cast<std::size_t>(area.bl.wi) < _snapPoints.size();
}

void LineShelf::SetSnapPointState(const CellsArea& area, CellState state) {
    if (ContainsArea(area)) {
        _snapPoints[static_cast<std::size_t>(area.bl.wi)].state = state;
    }
}

void LineShelf::OccupyCells(const SnapResult& result, Stuff*) {
    SetSnapPointState(result.cellsArea, CellState::Ocupied);
}

void LineShelf::FreeCells(const SnapResult& result, Stuff*) {
    SetSnapPointState(result.cellsArea, CellState::Free);
}

bool LineShelf::CanReceiveStuff(Stuff& stuff) {
    return HangsHere(stuff, HangleNameHash) && IsDedicatedTo(stuff) && GetCorrectRotation(stuff) != nullptr;
}

// Unlike the receiving test, this asks for no enabled pose of the rail's side, so the answer
// doesn't depend on which poses are switched on.
bool LineShelf::SuitableForStuff(Stuff& stuff) const {
    return HangsHere(stuff, HangleNameHash) && IsDedicatedTo(stuff);
}

bool LineShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult*) {
    const StuffTargetPlaces* targets = stuff.TargetPlaces();
    return targets != nullptr && targets->IsValidPlace(*this, stuff);
}

// Both flags are ignored; the hint settings decide about doors and visibility. The search starts
// at the rail's own position, so the hint shows the free point nearest to it. The receiving test
// comes first because the search checks neither hanging name nor dedication.
std::shared_ptr<SnapResult> LineShelf::FindHintSnapping(Stuff& stuff, bool, bool) {
    if (!CanReceiveStuff(stuff)) {
        return nullptr;
    }
    return LookForSnap(GetTransform().Position(), stuff, *SnapSettings::LookForHint());
}

} // namespace stowly
