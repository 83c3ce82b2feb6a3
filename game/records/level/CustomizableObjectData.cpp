/*
 * Registers the variant index, which is -1 while nothing is chosen, as the record's stored value.
 */
#include "game/records/level/CustomizableObjectData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void CustomizableObjectData::Describe(engine::TypeBuilder<CustomizableObjectData>& type) {
    type.Field("variantIndex", &CustomizableObjectData::variantIndex);
}

} // namespace stowly
