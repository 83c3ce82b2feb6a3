/*
 * Maps the private numbers of a linear price piece to the keys they are stored under.
 */
#include "game/records/home/MetaObjectPriceStep.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MetaObjectPriceStep::Describe(engine::TypeBuilder<MetaObjectPriceStep>& type) {
    type.Field("_count", &MetaObjectPriceStep::_count);
    type.Field("_priceStep", &MetaObjectPriceStep::_priceStep);
}

} // namespace stowly::home
