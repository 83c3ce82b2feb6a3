/*
 * Adds up what finishing each room once pays and what the home costs, then judges one against the
 * other. Of fills the totals and the counts from the settings; Fault compares gems and stars
 * separately and words the result, an empty string meaning balance.
 */
#include "tools/check/EconomyBalance.h"

#include <set>

#include <fmt/format.h>

#include "game/records/GameSettings.h"

namespace nookwise::check {
namespace {

/// The reward of the n-th room played (from 0): the game pays the first one its own reward.
stowly::LevelReward RewardOfRoom(const stowly::GameSettings& settings, int played, int size) {
    return played == 0 ? settings.FirstLevelReward() : settings.GetLevelReward(size);
}

std::string Shortfall(const char* currency, int earned, int price, float mostGenerous) {
    // Both bounds are inclusive. For a price of 1000 and a factor of 1.5, earnings of 999 fall
    // short, 1000 to 1500 pass and 1501 are too many. With a price of 0, any earnings above 0 are
    // too many.
    if (earned < price) {
        return fmt::format("the rooms pay {} {} and the home costs {}", earned, currency, price);
    }
    if (static_cast<float>(earned) > mostGenerous * static_cast<float>(price)) {
        return fmt::format("the rooms pay {} {}, more than {} times the home's {}", earned, currency, mostGenerous,
                           price);
    }
    return {};
}

} // namespace

EconomyBalance EconomyBalance::Of(const stowly::GameSettings& settings) {
    EconomyBalance balance;
    balance.earned = stowly::LevelReward(settings.StartingMoney(), 0);
    std::set<std::string> counted;
    for (const auto* queue : {&settings.MainLevels(), &settings.VipLevels()}) {
        for (const auto& level : *queue) {
            // A level listed in both queues pays once, at its first place in the order. Null
            // entries are skipped and do not use up the first room's reward.
            if (level != nullptr && counted.insert(level->Id()).second) {
                // `levels` is read before it grows, so it is 0 for the first room counted.
                balance.earned = balance.earned + RewardOfRoom(settings, balance.levels, level->Size());
                ++balance.levels;
            }
        }
    }
    const int roundUnit = settings.GetHomeGeneralSettings().HomeRoundPrice();
    for (const stowly::home::HomeSettings& home : settings.GetHomeSettings()) {
        const auto& progression = home.Progression();
        for (int index = 0; index < static_cast<int>(progression.size()); ++index) {
            // Steps that name no object cost nothing here, but the index still moves on, because
            // prices are looked up by position in the progression.
            if (progression[static_cast<std::size_t>(index)].ObjectId().empty()) {
                continue;
            }
            const int gems = home.GetMapObjectPrices(index, roundUnit)[0];
            balance.price = balance.price + stowly::LevelReward(gems, home.GetPinUnlockPrice(index));
            ++balance.objects;
        }
    }
    return balance;
}

std::string EconomyBalance::Fault(float mostGenerous) const {
    std::string fault = Shortfall("gems", earned.Gems(), price.Gems(), mostGenerous);
    const std::string stars = Shortfall("stars", earned.Stars(), price.Stars(), mostGenerous);
    if (!stars.empty()) {
        // Both currencies can fail at once; the two messages are then joined by "; ".
        fault += (fault.empty() ? "" : "; ") + stars;
    }
    if (!fault.empty()) {
        fault += fmt::format(" ({} rooms, {} home objects)", levels, objects);
    }
    return fault;
}

} // namespace nookwise::check
