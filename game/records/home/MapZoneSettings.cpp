/*
 * Registers the zone's tuning members under their underscored names. Describe is a static member
 * of the class, so it can take pointers to private fields that other code reads through the
 * getters.
 */
#include "game/records/home/MapZoneSettings.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MapZoneSettings::Describe(engine::TypeBuilder<MapZoneSettings>& type) {
    type.Field("_zoneId", &MapZoneSettings::_zoneId);
    type.Field("_openZoneActionId", &MapZoneSettings::_openZoneActionId);
    type.Field("_isExtraZone", &MapZoneSettings::_isExtraZone);
    type.Field("_openZoneConversations", &MapZoneSettings::_openZoneConversations);
    type.Field("_storyProgressionSteps", &MapZoneSettings::_storyProgressionSteps);
}

} // namespace stowly::home
