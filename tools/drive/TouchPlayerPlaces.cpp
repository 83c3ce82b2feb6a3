// What the touch player knows of places beyond the grid shelf: doors and drawers that keep a place locked until the
// player opens them. Rails, hooks, stacks and containers answer the same hint search as grid shelves.

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "tools/drive/TouchPlayer.h"

namespace nookwise::drive {
namespace {

/// Taps on one door before the player gives up on it.
constexpr int TriesPerDoor = 3;
/// Frames for a door to swing open and the game to take note.
constexpr int DoorFrames = 30;

/// The shelf whose doors decide: the target itself, or the shelf that the item carrying it stands on.
const stowly::AbstractShelf* LockingShelf(const stowly::SnapResult& target) {
    const stowly::IShelf* shelf = target.shelf.Get();
    if (const auto* own = dynamic_cast<const stowly::AbstractShelf*>(shelf); own != nullptr && own->LockedByDoors()) {
        return own;
    }
    const auto* component = dynamic_cast<const engine::Component*>(shelf);
    const stowly::Stuff* carrier =
        component != nullptr ? component->GetSceneObject().GetComponentInParent<stowly::Stuff>(true) : nullptr;
    if (carrier == nullptr || !carrier->CurrentSnap()) {
        return nullptr;
    }
    const auto* below = dynamic_cast<const stowly::AbstractShelf*>(carrier->CurrentSnap()->shelf.Get());
    return below != nullptr && below->LockedByDoors() ? below : nullptr;
}

} // namespace

bool TouchPlayer::OpenDoorsBefore(const stowly::SnapResult& target) {
    const stowly::AbstractShelf* shelf = LockingShelf(target);
    return shelf != nullptr && TapAClosedDoor(*shelf);
}

bool TouchPlayer::OpenDoorsToPlaceFor(const stowly::Stuff& stuff) {
    // A closed drawer's shelf lies inside the chest and offers no spot at all until it slides out.
    const stowly::StuffTargetPlaces* places = stuff.TargetPlaces();
    if (places == nullptr) {
        return false;
    }
    for (const auto& place : places->Shelves()) {
        const auto* shelf = dynamic_cast<const stowly::AbstractShelf*>(place.Get());
        if (shelf != nullptr && shelf->GetSceneObject().ActiveInHierarchy() && shelf->LockedByDoors() &&
            TapAClosedDoor(*shelf)) {
            return true;
        }
    }
    return false;
}

bool TouchPlayer::TapAClosedDoor(const stowly::AbstractShelf& shelf) {
    for (const engine::Ref<stowly::Door>& door : shelf.LockDoors()) {
        if (!door || door->IsOpen() || door->IsMovingRightNow() || door->Collider() == nullptr) {
            continue;
        }
        const std::string path = door->GetSceneObject().Path();
        if (!TryOnce(path, TriesPerDoor)) {
            continue;
        }
        const engine::Ref<stowly::Door> kept(*door);
        const auto point = WhenStill([kept]() -> std::optional<engine::Vector3> {
            return kept && kept->Collider() != nullptr ? std::optional(kept->Collider()->GetBounds().Center())
                                                       : std::nullopt;
        });
        if (!point) {
            _lastDoing = "seeing the door " + path;
            continue;
        }
        _lastDoing = "opening the door " + path;
        Tap(*point);
        Frames(DoorFrames);
        return true;
    }
    return false;
}

} // namespace nookwise::drive
