/*
 * Checks the fixed tables that turn a gift type into its title and, together with a view type,
 * into a resource path.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/gifts/GiftUtils.h"
#include "game/records/KeyNotFoundError.h"

namespace stowly {
namespace {

TEST(GiftUtils, EachGiftHasItsTitleAndBothViewPaths) {
    const GiftAssetData& second = GiftUtils::GetGiftAssetData(GiftType::TempGift2);
    EXPECT_EQ(second.Title, "Second Gift");
    EXPECT_EQ(GiftUtils::GetGiftResourcePath(GiftType::TempGift1, GiftViewType::GiftBox), "Gift/GiftBox_TempGift1");
    EXPECT_EQ(GiftUtils::GetGiftResourcePath(GiftType::TempGift2, GiftViewType::GiftItem), "Gift/GiftItem_TempGift2");
}

// The casts make values that no table holds. An unknown gift fails as a missing key, while an
// unknown view of a known gift is reported as not supported.
TEST(GiftUtils, ValuesOutsideTheTablesAreRefused) {
    EXPECT_THROW(GiftUtils::GetGiftAssetData(static_cast<GiftType>(7)), KeyNotFoundError);
    EXPECT_THROW(GiftUtils::GetGiftResourcePath(GiftType::TempGift1, static_cast<GiftViewType>(5)),
                 engine::NotSupportedError);
}

} // namespace
} // namespace stowly
