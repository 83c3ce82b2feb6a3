/*
 * Names the spots that ask for ads, as string constants for the placement argument of the
 * availability and show calls. The string is what filters and ad modules receive, so renaming a
 * member changes nothing for them, while editing a string does.
 */
#pragma once

#include <string_view>

namespace quillora::ads {

/// Every ad placement of the game. The banner has none.
struct PeloraAdsPlacement {
    // The rewarded names, up to the first interstitial one, start with ad_rewarded_ and go with
    // ShowRewardedVideo. All are plain string views, so the compiler accepts one in
    // ShowInterstitial as well.
    static constexpr std::string_view RewardHint = "ad_rewarded_hint";
    static constexpr std::string_view RewardGemsX3 = "ad_rewarded_gems_x3";
    // This string is also the beginning of ad_rewarded_gift_box below, so compare whole strings,
    // not prefixes.
    static constexpr std::string_view ResultGiftRewardedVideo = "ad_rewarded_gift";
    static constexpr std::string_view RewardSkipLevel = "ad_rewarded_skip_level";
    static constexpr std::string_view RewardPremiumBox = "ad_rewarded_premium_box";
    static constexpr std::string_view GiftBoxRewardedVideo = "ad_rewarded_gift_box";
    static constexpr std::string_view RewardCustomize = "ad_rewarded_customize";
    static constexpr std::string_view RewardPremiumLevel = "ad_rewarded_premium_level";
    static constexpr std::string_view HomeGetMoneyRewardedVideo = "ad_rewarded_home_get_money";
    // From here to the end the strings start with ad_interstitial_.
    static constexpr std::string_view LevelStartInterstitial = "ad_interstitial_level_start";
    static constexpr std::string_view LevelFinishInterstitial = "ad_interstitial_level_finish";
    // Also the beginning of its _meta partner on the next line; a prefix test would take both.
    static constexpr std::string_view StuffSnapInterstitial = "ad_interstitial_stuff_snap";
    static constexpr std::string_view StuffSnapMetaInterstitial = "ad_interstitial_stuff_snap_meta";
    static constexpr std::string_view StuffSnapDepackingInterstitial = "ad_interstitial_stuff_depacking";
    static constexpr std::string_view StuffSnapDepackingMetaInterstitial = "ad_interstitial_stuff_depacking_meta";
    static constexpr std::string_view OpenBoxInterstitial = "ad_interstitial_open_box";
    // The member speaks of furniture where the string says big box, here and in the next constant;
    // go by the string when matching reported placements.
    static constexpr std::string_view OpenFunitureBoxInterstitial = "ad_interstitial_open_big_box";
    static constexpr std::string_view FurnitureBoxesOpenedInterstitial = "ad_interstitial_all_big_boxes_opened";
    static constexpr std::string_view PackingBoxCompleteInterstitial = "ad_interstitial_depacking_box_complete";
    static constexpr std::string_view PackingCompleteInterstitial = "ad_interstitial_depacking_complete";
    static constexpr std::string_view OldFurnitureRemovedInterstitial = "ad_interstitial_old_furniture_removed";
    static constexpr std::string_view PinClickInterstitial = "ad_interstitial_pin_click";
    static constexpr std::string_view PinClickMetaInterstitial = "ad_interstitial_pin_click_meta";
    static constexpr std::string_view HomeInInterstitial = "ad_interstitial_home_in";
    static constexpr std::string_view HomeOutInterstitial = "ad_interstitial_home_out";
};

} // namespace quillora::ads
