/*
 * Narrows the base's follow to one without an offset, so the focus heads for the target's own
 * position.
 */
#include "game/maps/city/MapScrollArea.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::city {

void MapScrollArea::Describe(engine::TypeBuilder<MapScrollArea>& type) {
    type.Base<maps::ScriptedScrollArea>();
}

void MapScrollArea::Follow(engine::Transform* target, float duration) {
    FollowTarget(target, engine::Vector3::Zero(), duration);
}

} // namespace stowly::city
