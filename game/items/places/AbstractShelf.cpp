/*
 * Holds the rules that shelves share for accepting an item: whether doors lock them, which items
 * they are dedicated to and whether a spot must be seen from the camera. Each check answers on its
 * own, and an empty list means no restriction.
 */
#include "game/items/places/AbstractShelf.h"

#include <algorithm>

#include "engine/scene/Layers.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/placement/Utils.h"

namespace stowly {

void AbstractShelf::Describe(engine::TypeBuilder<AbstractShelf>& type) {
    type.Base<AbstractTargetPlace>();
    type.Field("RespectVisibilty", &AbstractShelf::RespectVisibilty);
    type.Field("dedicatedTo", &AbstractShelf::dedicatedTo);
    type.Field("lockDoors", &AbstractShelf::lockDoors);
}

// The path is taken once, so renaming or reparenting the shelf afterwards leaves the ID unchanged
// until this runs again.
void AbstractShelf::InitID() {
    _id = Utils::GetObjectPath(GetSceneObject());
}

void AbstractShelf::AddLockDoor(Door& door) {
    lockDoors.emplace_back(&door);
}

bool AbstractShelf::LockedByDoors() const {
    // Needed because `none_of` is true for an empty list, which would lock every shelf without
    // doors.
    if (lockDoors.empty()) {
        return false;
    }
    return std::none_of(lockDoors.begin(), lockDoors.end(),
                        [](const engine::Ref<Door>& door) { return door && door->IsOpen(); });
}

bool AbstractShelf::WillVisibleToUser(const engine::Vector3& worldPos, const SnapSettings& settings) const {
    // The ray is cast only if both flags are set.
    if (RespectVisibilty && settings.RespectVisibility) {
        return PhysicsHelper::IsPointVisibleToUser(worldPos, ToCameraDirection());
    }
    return true;
}

void AbstractShelf::SetShelfLayer() {
    const int layer = engine::Layers::NameToLayer(GameLayers::Shelf);
    // A negative index stands for no usable layer; the object then keeps its present one.
    if (layer >= 0) {
        GetSceneObject().SetLayer(layer);
    }
}

bool AbstractShelf::IsDedicatedTo(const Stuff& stuff) const {
    if (dedicatedTo.empty()) {
        return true;
    }
    // Compares object identity, so another item of the same kind does not match.
    return std::any_of(dedicatedTo.begin(), dedicatedTo.end(),
                       [&stuff](const engine::Ref<Stuff>& item) { return item.Get() == &stuff; });
}

} // namespace stowly
