/*
 * Offers a single place for one item, either as a fixed spot or as a spot carried by another item,
 * its base. With a base, much is decided through it: doors and visibility also depend on the shelf
 * the base stands on, and validity is the base's own. The base's drag event is used to limit its
 * poses while something occupies the spot. A search works from the spot's own position, whatever
 * point was asked for.
 */
#include "game/items/places/PointShelf.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/extensions/HangableStuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/places/StuffTargetPlaces.h"

namespace stowly {
namespace {

constexpr float CellsPerUnit = 4.0f;

// Rounds down to whole quarter-unit cells: 0.6 * 4 = 2.4 gives 2.
int ToCells(float size) {
    return static_cast<int>(std::floor(size * CellsPerUnit));
}

const IShelf* ShelfOf(const Stuff& stuff) {
    const auto& snap = stuff.CurrentSnap();
    return snap ? snap->shelf.Get() : nullptr;
}

} // namespace

void PointShelf::Describe(engine::TypeBuilder<PointShelf>& type) {
    type.Base<AbstractShelf>();
    type.Field("HangleName", &PointShelf::HangleName);
    type.Field("ForOrientation", &PointShelf::ForOrientation);
    type.Field("ForSideOrientation", &PointShelf::ForSideOrientation);
    type.Field("PlaceOnTop", &PointShelf::PlaceOnTop);
    type.Field("_baseStuff", &PointShelf::_baseStuff);
    type.Field("MaximumStuffSize", &PointShelf::MaximumStuffSize);
}

void PointShelf::HandleCreated() {
    SaveCamera();
    SaveCurrentRoom();
    HangleNameHash = HangableStuff::HashOfName(HangleName);
    const engine::SceneObject& object = GetSceneObject();
    Stuff* carrier = object.GetComponent<Stuff>();
    // Only a spot with a hanging name searches its parents for a carrier; an unnamed one is
    // carried only by an item on its own object.
    if (carrier == nullptr && !HangleName.empty()) {
        carrier = object.GetComponentInParent<Stuff>(true);
    }
    if (carrier != nullptr) {
        // A base that is already set is kept, though the drag event is still taken from the
        // carrier found here.
        if (!_baseStuff) {
            _baseStuff = carrier;
        }
        carrier->DragStarted.Subscribe(*this, &PointShelf::OnBaseDragStarted);
        // A carried spot stops here, so its object's layer and collider are left as they are.
        return;
    }
    SetShelfLayer();
    if (auto* collider = object.GetComponent<engine::Collider>()) {
        collider->SetIsTrigger(true);
    }
}

void PointShelf::OnBaseDragStarted(Stuff& stuff) {
    // Everything is enabled first to undo the limits of an earlier drag. If the spot has been
    // emptied since, the base gets all its poses back.
    stuff.EnableAllPossibleRotations(true);
    if (_occupied) {
        stuff.DisablePossibleNotSideRotations();
    }
}

bool PointShelf::BaseStandsBehindDoors() const {
    const Stuff* base = _baseStuff.Get();
    // A base that isn't snapped to a shelf counts as not behind doors.
    const IShelf* shelf = base != nullptr ? ShelfOf(*base) : nullptr;
    return shelf != nullptr && shelf->LockedByDoors();
}

bool PointShelf::BaseShelfRespectsVisibility() const {
    const Stuff* base = _baseStuff.Get();
    const IShelf* shelf = base != nullptr ? ShelfOf(*base) : nullptr;
    return shelf != nullptr && shelf->RespectesVisibility();
}

// Returns the first enabled pose that matches either the orientation or the side; one match is
// enough. With no side set, a snapped base lends its current one. If both stay None, no pose fits
// and the spot takes nothing.
std::shared_ptr<PossibleRotation> PointShelf::GetCorrectRotation(const Stuff& stuff) const {
    ShelfOrientation side = ForSideOrientation;
    if (side == ShelfOrientation::None) {
        if (const Stuff* base = _baseStuff.Get(); base != nullptr && base->IsSnapped()) {
            side = base->GetCurrentSideOrientation();
        }
    }
    for (const auto& pose : stuff.PossibleRotations()) {
        if (!pose->enabled) {
            continue;
        }
        const bool orientationFits = ForOrientation != ShelfOrientation::None && pose->orientation == ForOrientation;
        const bool sideFits = side != ShelfOrientation::None && pose->sideOrientation == side;
        if (orientationFits || sideFits) {
            return pose;
        }
    }
    return nullptr;
}

// The orientation picks the two axes that lie in the surface: for Floor, a size of (0.6, 1, 0.3)
// becomes 2 by 1 cells, and the height doesn't count.
CellAddress PointShelf::CalculateSizeInCells(const engine::Vector3& size) const {
    switch (ForOrientation) {
    case ShelfOrientation::Floor:
        return {ToCells(size.x), ToCells(size.z)};
    case ShelfOrientation::Wall_XY:
        return {ToCells(size.x), ToCells(size.y)};
    case ShelfOrientation::Wall_ZY:
        return {ToCells(size.z), ToCells(size.y)};
    default:
        return __invalidSize;
    }
}

std::shared_ptr<SnapResult> PointShelf::LookForSnap(const engine::Vector3&, Stuff& stuff, SnapSettings& settings) {
    if (_occupied) {
        return nullptr;
    }
    if (settings.RespectLockDoors && (LockedByDoors() || BaseStandsBehindDoors())) {
        return nullptr;
    }
    const engine::Vector3 at = GetTransform().Position();
    // The spot is tested if it or its base's shelf respects visibility, so a carried spot follows
    // the stricter of the two.
    if (settings.RespectVisibility) {
        const bool mustBeSeen = RespectVisibilty || BaseShelfRespectsVisibility();
        if (mustBeSeen && !PhysicsHelper::IsPointVisibleToUser(at, ToCameraDirection())) {
            return nullptr;
        }
    }
    std::shared_ptr<PossibleRotation> pose = GetCorrectRotation(stuff);
    if (!pose) {
        return nullptr;
    }
    // Sizes are compared after rounding down. With a maximum of 2, a width of 0.7 makes 2 cells
    // and passes, while 0.8 makes 3 and is refused.
    if (MaximumStuffSize < NoSizeLimit) {
        const CellAddress size = CalculateSizeInCells(pose->fullSize);
        if (size.wi > MaximumStuffSize || size.hi > MaximumStuffSize) {
            return nullptr;
        }
    }
    auto result = std::make_shared<SnapResult>();
    result->shelf = static_cast<IShelf*>(this);
    result->rotation = pose;
    result->snapRotation = pose->angles;
    // Raised by half the pose's height along world up: a pose 0.6 high is placed 0.3 above the
    // spot. The hint position stays on the spot itself.
    result->snapPosition = PlaceOnTop ? at + engine::Vector3::Up() * (pose->fullSize.y / 2) : at;
    result->positionForHint = at;
    result->cellsArea = {{0, 0}, {0, 0}};
    return result;
}

bool PointShelf::CanReceiveStuff(Stuff& stuff) {
    if (_occupied) {
        return false;
    }
    if (!HangleName.empty()) {
        const auto* hangable = stuff.GetExtension<HangableStuff>();
        if (hangable == nullptr || hangable->HangingNameHash() != HangleNameHash) {
            return false;
        }
    }
    return IsDedicatedTo(stuff) && GetCorrectRotation(stuff) != nullptr;
}

bool PointShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult*) {
    // With a base, the item's own target places aren't consulted: it is valid exactly when the
    // base is.
    if (Stuff* base = _baseStuff.Get()) {
        return base->CalculateIsOnValidPlace();
    }
    const StuffTargetPlaces* targets = stuff.TargetPlaces();
    return targets != nullptr && targets->IsValidPlace(*this, stuff);
}

std::shared_ptr<SnapResult> PointShelf::FindHintSnapping(Stuff& stuff, bool, bool) {
    // Needed before the search, which checks neither hanging name nor dedication.
    if (!CanReceiveStuff(stuff)) {
        return nullptr;
    }
    return LookForSnap(GetTransform().Position(), stuff, *SnapSettings::LookForHint());
}

} // namespace stowly
