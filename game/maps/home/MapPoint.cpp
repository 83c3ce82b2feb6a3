/*
 * Reads the spot from the object's transform on each call, so moving the object moves the spot;
 * the rotation is relative to the parent, the direction is not.
 */
#include "game/maps/home/MapPoint.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace stowly::home {

void MapPoint::Describe(engine::TypeBuilder<MapPoint>& type) {
    type.Field("_allowPlayerIdle", &MapPoint::_allowPlayerIdle);
}

engine::Vector3 MapPoint::Position() const {
    return GetTransform().Position();
}

engine::Quaternion MapPoint::Rotation() const {
    return GetTransform().LocalRotation();
}

engine::Vector3 MapPoint::Direction() const {
    return GetTransform().Forward();
}

} // namespace stowly::home
