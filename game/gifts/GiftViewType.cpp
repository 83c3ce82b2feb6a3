/*
 * Ties both view types to the names they are described under.
 */
#include "game/gifts/GiftViewType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<GiftViewType>& type) {
    type.Value("GiftItem", GiftViewType::GiftItem);
    type.Value("GiftBox", GiftViewType::GiftBox);
}

} // namespace stowly
