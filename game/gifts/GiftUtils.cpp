/*
 * Looks gifts up in a small table by a linear search, and picks one of an entry's two paths by
 * view type.
 */
#include "game/gifts/GiftUtils.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/records/KeyNotFoundError.h"

namespace stowly {
namespace {

// Built on the first call and kept until the program ends, so references into it stay valid for
// callers.
const std::array<GiftAssetData, 2>& Gifts() {
    static const std::array<GiftAssetData, 2> gifts = {
        GiftAssetData::Create(GiftType::TempGift1, "First Gift", "TempGift1"),
        GiftAssetData::Create(GiftType::TempGift2, "Second Gift", "TempGift2"),
    };
    return gifts;
}

} // namespace

const GiftAssetData& GiftUtils::GetGiftAssetData(GiftType giftType) {
    for (const GiftAssetData& gift : Gifts()) {
        if (gift.GiftType == giftType) {
            return gift;
        }
    }
    throw KeyNotFoundError(fmt::format("Gift type '{}' not found.", static_cast<int>(giftType)));
}

std::string GiftUtils::GetGiftResourcePath(GiftType giftType, GiftViewType viewType) {
    switch (viewType) {
    case GiftViewType::GiftBox:
        return GetGiftAssetData(giftType).GiftBoxResourcePath;
    case GiftViewType::GiftItem:
        return GetGiftAssetData(giftType).GiftItemResourcePath;
    }
    // Reached only by a value that names neither view; the gift type isn't looked up in that case.
    throw engine::NotSupportedError(
        fmt::format("Not implemented for gift type view '{}'.", static_cast<int>(viewType)));
}

} // namespace stowly
