/*
 * Describes the three saved parts of an order; the building is an optional string, which lets an
 * order without one be stored.
 */
#include "game/records/city/OrderData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::city {

void OrderData::Describe(engine::TypeBuilder<OrderData>& type) {
    type.Field("LevelId", &OrderData::LevelId);
    type.Field("CustomerId", &OrderData::CustomerId);
    type.Field("MapObjectId", &OrderData::MapObjectId);
}

} // namespace stowly::city
