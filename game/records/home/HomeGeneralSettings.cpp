/*
 * Ties each tuning field to the key it is stored under, which lets the type system reach the
 * private members.
 */
#include "game/records/home/HomeGeneralSettings.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

// The keys are part of the stored format: changing one cuts the link to values saved under the old
// key, while renaming only the member does not.
void HomeGeneralSettings::Describe(engine::TypeBuilder<HomeGeneralSettings>& type) {
    type.Field("_messageAutoHide", &HomeGeneralSettings::_messageAutoHide);
    type.Field("_messageAutoHideTime", &HomeGeneralSettings::_messageAutoHideTime);
    type.Field("_adsBaseReward", &HomeGeneralSettings::_adsBaseReward);
    type.Field("_adsRewardMultiplierStep", &HomeGeneralSettings::_adsRewardMultiplierStep);
    type.Field("_adsRewardMultiplierPeriod", &HomeGeneralSettings::_adsRewardMultiplierPeriod);
    type.Field("_adsRewardMax", &HomeGeneralSettings::_adsRewardMax);
    type.Field("_adsCooldownInner", &HomeGeneralSettings::_adsCooldownInner);
    type.Field("_adsCooldownGlobal", &HomeGeneralSettings::_adsCooldownGlobal);
    type.Field("_adsChain", &HomeGeneralSettings::_adsChain);
    // Bound as stored: a 0 or 1 stays in the field, and `HomeRoundPrice` returns 1 for it.
    type.Field("_homeRoundPrice", &HomeGeneralSettings::_homeRoundPrice);
    type.Field("_homeAfterLevel", &HomeGeneralSettings::_homeAfterLevel);
    type.Field("_scrollSpeed", &HomeGeneralSettings::_scrollSpeed);
}

} // namespace stowly::home
