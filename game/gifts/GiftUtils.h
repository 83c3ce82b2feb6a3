#pragma once

#include <string>

#include "game/gifts/GiftAssetData.h"
#include "game/gifts/GiftViewType.h"

namespace stowly {

/// The fixed gift table: "First Gift" for TempGift1 and "Second Gift" for TempGift2, each with its two views.
class GiftUtils final {
public:
    /// The table entry; a type outside the table throws `KeyNotFoundError` "Gift type '<value>' not found.".
    static const GiftAssetData& GetGiftAssetData(GiftType giftType);
    /// The box view's path for `GiftBox`, the item view's for `GiftItem`; another view type throws
    /// `engine::NotSupportedError` "Not implemented for gift type view '<value>'.".
    static std::string GetGiftResourcePath(GiftType giftType, GiftViewType viewType);
};

} // namespace stowly
