/*
 * Registers the box's world position as the record's one stored value.
 */
#include "game/records/level/BoxData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void BoxData::Describe(engine::TypeBuilder<BoxData>& type) {
    type.Field("worldPos", &BoxData::worldPos);
}

} // namespace stowly
