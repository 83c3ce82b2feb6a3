/*
 * Registers an item's parent, pose and cells for storage. The position and rotation are local to
 * the parent, so they have a meaning only together with parentID.
 */
#include "game/records/level/StuffData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void StuffData::Describe(engine::TypeBuilder<StuffData>& type) {
    type.Field("parentID", &StuffData::parentID);
    type.Field("pos", &StuffData::pos);
    type.Field("centerOffset", &StuffData::centerOffset);
    type.Field("locRot", &StuffData::locRot);
    type.Field("scale", &StuffData::scale);
    type.Field("area", &StuffData::area);
    type.Field("rotationIndex", &StuffData::rotationIndex);
}

} // namespace stowly
