/*
 * Gives both gift kinds the names that the enum description knows them by.
 */
#include "game/records/GiftType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<GiftType>& type) {
    type.Value("TempGift1", GiftType::TempGift1).Value("TempGift2", GiftType::TempGift2);
}

} // namespace stowly
