/*
 * Calls the static analytics helper and compares the events the SDK wrote to a file with the
 * expected JSON, line by line and in order. The helper remembers the current level and stage
 * between calls, so one call may write several events or none, and the order of calls in a test
 * decides the outcome. Events reads the whole file again on each use, and Names reduces it to the
 * event names for checks on order alone.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/ui/UiFixture.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace quillora::analytics {
namespace {

/// The helper's calls as the stand-in's event file shows them.
class AnalyticsHelperTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartSdk("{}");
    }
    // The file holds one JSON object per line. A file that can't be opened gives an empty list,
    // while a malformed line makes the parser throw and fails the test.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::ifstream stream(folder / "pelora" / "events.jsonl");
        for (std::string line; std::getline(stream, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const nlohmann::json& event : Events()) {
            // Each event must have an "event" key with a string value: the const operator[] of
            // nlohmann::json does not add a missing key, and a value of another type throws on
            // conversion.
            names.push_back(event["event"]);
        }
        return names;
    }
};

// Starting a level while one is tracked closes the old one first. A different number, 7 then 5,
// counts the old level as completed; the same number, 5 then 5, counts as a failed try and a
// restart.
TEST_F(AnalyticsHelperTest, NewLevelClosesTheTrackedOneByItsNumber) {
    AnalyticsHelper::TrackLevelStarted(7, "kitchen");
    AnalyticsHelper::TrackLevelStarted(5);
    AnalyticsHelper::TrackLevelStarted(5);
    const std::vector<nlohmann::json> events = Events();
    // Three calls give five events: three starts and the two closings put in before the second and
    // third.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"event":"level_start","tag":"kitchen","level":7})"));
    EXPECT_EQ(events[1], nlohmann::json::parse(R"({"event":"level_complete","level":7,"score":0})"));
    // An empty tag is left out of the event altogether and not written as an empty string.
    EXPECT_EQ(events[2], nlohmann::json::parse(R"({"event":"level_start","level":5})"));
    EXPECT_EQ(events[3], nlohmann::json::parse(R"({"event":"level_fail","level":5,"score":0})"));
}

TEST_F(AnalyticsHelperTest, FailureThenSkipAndChunksNumberedFromOne) {
    AnalyticsHelper::TrackLevelStarted(3, "bath");
    // A stage number of -1 asks the helper to count for itself: this one becomes 1 and "stowly"
    // below becomes 2.
    AnalyticsHelper::TrackLevelStageStarted("packing", -1);
    AnalyticsHelper::TrackLevelStageCompleted();
    AnalyticsHelper::TrackLevelStageStarted("stowly", -1);
    // Without a name no stage starts: the call leaves a log message and there is no third
    // chunk_start, even though it brings its own number 4.
    AnalyticsHelper::TrackLevelStageStarted("", 4);
    AnalyticsHelper::TrackLevelFailed(61, "bath");
    // The failed level is still tracked, which is how a skip after a failure can be reported as
    // completed for level 3. Only this call clears it.
    AnalyticsHelper::TrackLevelCompleted(0);
    const std::vector<nlohmann::json> events = Events();
    // The stage still open is reported as failed before its level is, so stages stay nested within
    // levels in the event stream.
    EXPECT_EQ(Names(), (std::vector<std::string>{"level_start", "chunk_start", "chunk_complete", "chunk_start",
                                                 "chunk_fail", "level_fail", "level_complete"}));
    EXPECT_EQ(events[1]["number"], 1);
    EXPECT_EQ(events[3]["number"], 2);
    EXPECT_EQ(events[5], nlohmann::json::parse(R"({"event":"level_fail","tag":"bath","level":3,"score":61})"));
    EXPECT_EQ(events[6], nlohmann::json::parse(R"({"event":"level_complete","level":3,"score":0})"));
    EXPECT_TRUE(Logged("Trying to log level chunk start without NAME!"));
    // A tracked level of -1 means that no level is running.
    EXPECT_EQ(AnalyticsHelper::TrackedLevel(), -1);
}

// The arguments are the currency, the total after the change, the signed change and the placement.
// Of these five calls only the first and fourth are reported: an empty placement, currency 2 and a
// change of zero each drop the event.
TEST_F(AnalyticsHelperTest, CurrencyChangesBecomeIncomeAndOutcomeOfGemsAndStarsOnly) {
    AnalyticsHelper::OnCurrencyChanged(0, 100, 10, "result");
    AnalyticsHelper::OnCurrencyChanged(0, 100, 10, "");
    AnalyticsHelper::OnCurrencyChanged(2, 1, -1, "ad_rewarded_hint");
    AnalyticsHelper::OnCurrencyChanged(1, 5, -20, "home");
    AnalyticsHelper::OnCurrencyChanged(1, 5, 0, "home");
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The balance is the one before the change: 100 - 10 = 90.
    EXPECT_EQ(events[0],
              nlohmann::json::parse(R"({"event":"soft_income","amount":10,"balance":90,"placement":"result"})"));
    // Spending is written as a positive amount, and the balance again goes back to before the
    // change: 5 - (-20) = 25.
    EXPECT_EQ(events[1],
              nlohmann::json::parse(R"({"event":"hard_outcome","amount":20,"balance":25,"placement":"home"})"));
}

TEST_F(AnalyticsHelperTest, LevelEventsOutsideALevelAreDroppedAndCustomEventsKeepTheirArguments) {
    // No level is running yet, so this hint leaves no event. The same call after TrackLevelStarted
    // does.
    AnalyticsHelper::TrackHintUse("kitchen", "room", "mug");
    AnalyticsHelper::TrackRewardedVideoOffer("");
    AnalyticsHelper::TrackLevelStarted(1);
    AnalyticsHelper::TrackHintUse("kitchen", "room", "mug");
    AnalyticsHelper::TrackBoxUnpacked("kitchen", "box_2", 3, 5);
    AnalyticsHelper::TrackStuffMovedToAnotherRoom("kitchen", "hall", "lamp");
    AnalyticsHelper::TrackCollectedItem("gift", "duck", 2, AnalyticsHelper::SourceRewardedAd);
    AnalyticsHelper::TrackRewardedVideoOffer("ad_rewarded_hint");
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 6u);
    // The item comes first and then the level; the room from the call is not passed on.
    EXPECT_EQ(events[1], nlohmann::json::parse(R"({"event":"hint_used","arguments":["mug","kitchen"]})"));
    // The two numbers move ahead of the texts, so the order differs from that of the call.
    EXPECT_EQ(events[2], nlohmann::json::parse(R"({"event":"stowly_result","arguments":[3,5,"kitchen","box_2"]})"));
    // Level and target room are joined with a slash into one argument, while the item id below is
    // joined with an underscore.
    EXPECT_EQ(events[3], nlohmann::json::parse(R"({"event":"item_to_room","arguments":["lamp","kitchen/hall"]})"));
    EXPECT_EQ(events[4], nlohmann::json::parse(R"({"event":"item","id":"gift_duck","count":2,"source":2,"data":""})"));
    EXPECT_EQ(events[5],
              nlohmann::json::parse(R"({"event":"rewarded_offer","placement":"ad_rewarded_hint","extra":""})"));
    EXPECT_TRUE(Logged("AdsPlacement is null or empty."));
}

} // namespace
} // namespace quillora::analytics
