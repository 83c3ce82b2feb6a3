/*
 * Reads a way point's place, heading and activity straight from its transform and scene object,
 * storing nothing itself.
 */
#include "game/maps/city/MapPoint.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace stowly::city {

void MapPoint::Describe(engine::TypeBuilder<MapPoint>& type) {
    (void)type;
}

engine::Vector3 MapPoint::Position() const {
    return GetTransform().Position();
}

engine::Quaternion MapPoint::Rotation() const {
    // Relative to the parent, while Direction is in world space.
    return GetTransform().LocalRotation();
}

engine::Vector3 MapPoint::Direction() const {
    return GetTransform().Forward();
}

bool MapPoint::IsActive() const {
    return GetSceneObject().ActiveInHierarchy();
}

} // namespace stowly::city
