/*
 * Checks how one offer switches between paying with a ticket and watching a video. The tests
 * change the balance through the fixture's save record, which the module follows through
 * CurrencyChanged, and then press the ticket button or call UseTicket. Two subscriptions made in
 * SetUp record the start and completion events, so a test can check that a reward was announced,
 * and also that none was. States are read straight after each call without running a frame, so the
 * module has to react synchronously.
 */
#include <utility>
#include <vector>

#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "tests/game/screens/HudTestFixture.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"

namespace stowly {
namespace {

// Both buttons start inactive, so one that is found active was switched on by the module and not
// by the template.
constexpr const char* ModuleText = R"({
    "name": "Offer",
    "components": [
        {"type": "RectTransform"},
        {"type": "TicketRewardedVideoButtonModule", "_rewardedButton": "Video:RewardedVideoQuillButtonModule",
         "_ticketButton": "Ticket:QuillButton"}
    ],
    "children": [
        {"name": "Ticket", "active": false,
         "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "QuillButton"}]},
        {"name": "Video", "active": false,
         "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "QuillButton"},
                        {"type": "RewardedVideoQuillButtonModule"}]}
    ]
})";

class TicketRewardedVideoButtonModuleTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        module = Build(ModuleText).GetComponent<TicketRewardedVideoButtonModule>();
        // Both placements get the same name here. A test that must tell them apart first changes
        // one, as the blank placement test does.
        module->Initialize("ad_rewarded_hint", "ad_rewarded_hint");
        module->TicketAdUseStarting.SubscribeFor(engine::ApplicationLifetime(),
                                                 [this](bool isTicket) { starts.push_back(isTicket); });
        // The pair holds isTicket first and watched second, so a paid ticket is recorded as {true,
        // true}.
        module->TicketAdUseCompleted.SubscribeFor(engine::ApplicationLifetime(), [this](bool isTicket, bool watched) {
            completions.emplace_back(isTicket, watched);
        });
    }

    bool TicketShown() const { return module->TicketButton()->GetSceneObject().ActiveSelf(); }
    bool VideoShown() const { return module->RewardedButton()->GetSceneObject().ActiveSelf(); }

    TicketRewardedVideoButtonModule* module = nullptr;
    std::vector<bool> starts;
    std::vector<std::pair<bool, bool>> completions;
};

TEST_F(TicketRewardedVideoButtonModuleTest, TheLastTicketPaysFirstThenSwitchesToTheVideo) {
    // Going to one ticket must already flip the module to the ticket state during this call,
    // through the save's change event.
    save->SetTickets(1, "test");
    EXPECT_EQ(module->State(), TicketAdState::Ticket);
    EXPECT_TRUE(TicketShown());
    EXPECT_FALSE(VideoShown());

    // One press runs the whole path: start event, ticket spent, completion event. The balance goes
    // from 1 to 0, so the module ends on the video button.
    module->TicketButton()->Press();

    EXPECT_EQ(starts, std::vector<bool>{true});
    EXPECT_EQ(completions, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(save->GetTickets(), 0);
    EXPECT_EQ(module->State(), TicketAdState::Ads);
    EXPECT_FALSE(TicketShown());
    EXPECT_TRUE(VideoShown());
}

TEST_F(TicketRewardedVideoButtonModuleTest, AStaleTicketClickAtZeroPaysNothingAndOnlyRefreshes) {
    save->SetTickets(1, "test");
    ASSERT_EQ(module->State(), TicketAdState::Ticket);
    // Clear removes every subscriber, the module included, so it still shows the ticket button
    // after the balance drops to 0.
    save->CurrencyChanged.Clear(); // the balance falls without the module hearing it
    save->SetTickets(0, "elsewhere");

    // UseTicket has to read the balance again instead of relying on the state shown. With 0
    // tickets it raises neither event and only moves the state to Ads.
    module->UseTicket();

    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(completions.empty()) << "no reward for a ticket that is not there";
    EXPECT_EQ(save->GetTickets(), 0);
    EXPECT_EQ(module->State(), TicketAdState::Ads);
    EXPECT_TRUE(VideoShown());
}

TEST_F(TicketRewardedVideoButtonModuleTest, FollowsTheBalanceWhileEnabledAndTheSwitchWins) {
    save->SetTickets(0, "test");
    EXPECT_EQ(module->State(), TicketAdState::Ads);
    // The balance goes from 0 to 2 and the module must follow it without a call to UpdateState.
    save->ChangeTickets(2, "shop");
    EXPECT_EQ(module->State(), TicketAdState::Ticket) << "a ticket gained elsewhere shows the ticket button at once";

    // The switch outranks the balance: with 2 tickets still held, the state becomes Ads.
    module->SetUseTickets(false);
    module->UpdateState();
    EXPECT_EQ(module->State(), TicketAdState::Ads);
    module->UseTicket();
    EXPECT_TRUE(completions.empty()) << "tickets switched off: a ticket click does nothing";
    EXPECT_EQ(save->GetTickets(), 2);

    // Disabling resets the state to None but leaves the button objects alone, so the video button
    // keeps its active flag.
    module->GetSceneObject().SetActive(false);
    EXPECT_EQ(module->State(), TicketAdState::None);
    EXPECT_TRUE(VideoShown()) << "disabling leaves the buttons as they were";
}

TEST_F(TicketRewardedVideoButtonModuleTest, BlankPlacementsKeepTheCurrentOnes) {
    save->SetTickets(3, "test");
    // A string of spaces counts as blank just as an empty one does, so neither placement changes
    // and the three tickets still give the ticket state.
    module->Initialize("", "  ");
    EXPECT_EQ(module->AdsPlacement(), "ad_rewarded_hint");
    EXPECT_EQ(module->TicketPlacement(), "ad_rewarded_hint");
    EXPECT_EQ(module->State(), TicketAdState::Ticket);
    // Each placement is judged by itself: the ads one is replaced while the blank ticket one keeps
    // its earlier value.
    module->Initialize("ad_rewarded_gift", "");
    EXPECT_EQ(module->AdsPlacement(), "ad_rewarded_gift");
    EXPECT_EQ(module->TicketPlacement(), "ad_rewarded_hint");
}

TEST_F(TicketRewardedVideoButtonModuleTest, ASpentTicketIsBookedUnderTheTicketPlacement) {
    save->SetTickets(2, "test");
    std::string placement;
    // Subscribed after the balance is set to 2, so the handler hears the press and not the "test"
    // change above.
    save->CurrencyChanged.SubscribeFor(engine::ApplicationLifetime(),
                                       [&placement](int, int, int, const std::string& p) { placement = p; });
    module->TicketButton()->Press();
    EXPECT_EQ(placement, "ad_rewarded_hint");
    // One ticket of the two remains, so the ticket button stays in use.
    EXPECT_EQ(module->State(), TicketAdState::Ticket) << "a ticket is left";
}

} // namespace
} // namespace stowly
