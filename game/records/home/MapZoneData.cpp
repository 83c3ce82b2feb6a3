/*
 * Lists the zone's saved members for the type description, each under the key it is stored with.
 */
#include "game/records/home/MapZoneData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MapZoneData::Describe(engine::TypeBuilder<MapZoneData>& type) {
    type.Field("IsActive", &MapZoneData::IsActive);
    type.Field("StoryProgressionValue", &MapZoneData::StoryProgressionValue);
}

} // namespace stowly::home
