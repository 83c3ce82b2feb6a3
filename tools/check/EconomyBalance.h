#pragma once

#include <string>

#include "game/records/LevelReward.h"

namespace stowly {
class GameSettings;
}

namespace nookwise::check {

/// What a player earns by finishing every room once against what the whole home costs, both in gems and stars.
/// Earnings are the starting money, the first room's reward and each further room's reward by its size, over the main
/// and VIP queues (rewarded videos, replays and gifts left out: a player who skips them must still get the home).
/// The home's cost is, for every object step of every home map, the pin's star price and the first skin's gem price.
struct EconomyBalance {
    /// The balance of `settings` as the game reads them; its level queues must be up to date.
    static EconomyBalance Of(const stowly::GameSettings& settings);

    /// Empty when the rooms buy the whole home with at most `mostGenerous` times its price to spare, else what is
    /// wrong, with the figures.
    std::string Fault(float mostGenerous) const;

    stowly::LevelReward earned;
    stowly::LevelReward price;
    int levels = 0;
    int objects = 0;
};

} // namespace nookwise::check
