#pragma once

#include <string>
#include <string_view>

#include "game/records/GiftType.h"

namespace stowly {

/// One gift of the gift table: its title and the resource paths of its two views.
struct GiftAssetData {
    /// The entry whose paths are "Gift/GiftItem_" and "Gift/GiftBox_" followed by `assetSuffix`.
    static GiftAssetData Create(stowly::GiftType giftType, std::string title, std::string_view assetSuffix);

    stowly::GiftType GiftType = stowly::GiftType::TempGift1;
    std::string Title;
    std::string GiftItemResourcePath;
    std::string GiftBoxResourcePath;
};

} // namespace stowly
