/*
 * Passes a follow with an offset on to the base scroll area, while the form without an offset
 * leaves any follow already running untouched.
 */
#include "game/maps/home/MapScrollArea.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MapScrollArea::Describe(engine::TypeBuilder<MapScrollArea>& type) {
    type.Base<maps::ScriptedScrollArea>();
}

void MapScrollArea::Follow(engine::Transform* target, const engine::Vector3& offset, float duration) {
    FollowTarget(target, offset, duration);
}

void MapScrollArea::Follow(engine::Transform* target, float duration) {
    (void)target;
    (void)duration;
}

} // namespace stowly::home
