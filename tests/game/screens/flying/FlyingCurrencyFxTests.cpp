/*
 * Checks two parts of the flying currency effect that need no scene: how many icons an amount is
 * worth, and what Show does when its options have nowhere to fly from or to.
 */
#include <gtest/gtest.h>

#include "game/screens/flying/FlyingCurrencyFx.h"

namespace stowly {
namespace {

TEST(FlyingCurrencyFx, IconCountsFollowTheAmountThenOneIconPerHundredGemsOrTenOthers) {
    struct Case {
        int value;
        Currency currency;
        int icons;
    };
    // Amounts up to 15 give one icon each and negative ones give none. Larger ones are divided,
    // rounding down, and capped at 30: 1700 gems / 100 = 17, 159 tickets / 10 = 15, 50000 gems /
    // 100 = 500, cut to 30.
    const Case cases[] = {{-5, Currency::Gems, 0},     {0, Currency::Gems, 0},     {14, Currency::Gems, 14},
                          {15, Currency::Gems, 15},    {1700, Currency::Gems, 17}, {50000, Currency::Gems, 30},
                          {15, Currency::Stars, 15},   {170, Currency::Stars, 17}, {500, Currency::Tickets, 30},
                          {159, Currency::Tickets, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(FlyingCurrencyFx::GetParticlesCountFor(c.value, c.currency), c.icons) << c.value;
    }
}

TEST(FlyingCurrencyFx, WithoutAHudNothingFliesAndOnlyTheCallbackRuns) {
    FlyingCurrencyFx::ShowOptions options;
    options.ParticlesCount = 5;
    options.SetCurrency(Currency::Stars);
    options.SetCurrencyAmount(500);
    // Derived from the amount, the count would be 30.
    EXPECT_EQ(options.ParticlesCount, 5) << "a count set first is kept";
    EXPECT_EQ(options.CurrencyControl(), nullptr);
    EXPECT_FALSE(options.Validate()) << "no parent and no target";
    int calls = 0;
    options.Callback = [&calls] { ++calls; };
    int hits = 0;
    options.FirstHitCallback = [&hits] { ++hits; };
    FlyingCurrencyFx::Show(options);
    // Callback must still run exactly once, so a caller that waits for it can go on.
    // FirstHitCallback stays silent because no icon lands.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hits, 0);
}

} // namespace
} // namespace stowly
