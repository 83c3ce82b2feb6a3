/*
 * Builds a gift's two resource paths from one suffix so that they always match: "A" gives
 * "Gift/GiftItem_A" and "Gift/GiftBox_A". The suffix is copied, so it need only outlive the call.
 */
#include "game/gifts/GiftAssetData.h"

namespace stowly {
namespace {

constexpr const char* GiftItemPathPrefix = "Gift/GiftItem_";
constexpr const char* GiftBoxPathPrefix = "Gift/GiftBox_";

} // namespace

GiftAssetData GiftAssetData::Create(stowly::GiftType giftType, std::string title, std::string_view assetSuffix) {
    GiftAssetData data;
    data.GiftType = giftType;
    data.Title = std::move(title);
    data.GiftItemResourcePath = std::string(GiftItemPathPrefix).append(assetSuffix);
    data.GiftBoxResourcePath = std::string(GiftBoxPathPrefix).append(assetSuffix);
    return data;
}

} // namespace stowly
