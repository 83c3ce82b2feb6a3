/*
 * Ties the object's saved members to the keys they are stored under; the key strings are part of
 * the save's form.
 */
#include "game/records/home/MapObjectData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MapObjectData::Describe(engine::TypeBuilder<MapObjectData>& type) {
    type.Field("SelectedSkinId", &MapObjectData::SelectedSkinId);
    type.Field("IsUnlocked", &MapObjectData::IsUnlocked);
}

} // namespace stowly::home
