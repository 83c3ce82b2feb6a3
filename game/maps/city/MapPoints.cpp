/*
 * Registers the list of way points under its field name and adds no further logic.
 */
#include "game/maps/city/MapPoints.h"

#include "engine/core/types/TypeBuilder.h"
#include "game/maps/city/MapPoint.h"

namespace stowly::city {

void MapPoints::Describe(engine::TypeBuilder<MapPoints>& type) {
    type.Field("_passers", &MapPoints::_passers);
}

} // namespace stowly::city
