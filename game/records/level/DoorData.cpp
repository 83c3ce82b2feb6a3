/*
 * Registers the door's state index as the record's one stored value.
 */
#include "game/records/level/DoorData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void DoorData::Describe(engine::TypeBuilder<DoorData>& type) {
    type.Field("state", &DoorData::state);
}

} // namespace stowly
