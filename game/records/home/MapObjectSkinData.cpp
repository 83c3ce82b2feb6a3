/*
 * Registers the purchase flag under the key that a skin's record is stored with.
 */
#include "game/records/home/MapObjectSkinData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MapObjectSkinData::Describe(engine::TypeBuilder<MapObjectSkinData>& type) {
    type.Field("IsPurchased", &MapObjectSkinData::IsPurchased);
}

} // namespace stowly::home
