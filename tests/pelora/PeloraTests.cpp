/*
 * Covers settings, adverts, consent, analytics and localized texts of the Pelora facade. Most
 * tests seed files, start it, call the static functions and then check the visible card, the
 * callback results or the lines in the event file. Callbacks often add different amounts to one
 * counter, so that a single number shows which of them ran and how often. Adverts progress only
 * through the frames that RunSeconds runs.
 */
#include <gtest/gtest.h>

#include "pelora/PeloraAnalytics.h"
#include "tests/pelora/PeloraFixture.h"

namespace pelora::testing {
namespace {

TEST_F(PeloraTest, SettingsDefaultToRewardedOnlyWithConsentAndTheDeviceLanguage) {
    StartSdk();
    EXPECT_TRUE(Pelora::IsInitialized());
    EXPECT_FALSE(Pelora::Settings().interstitials);
    EXPECT_FALSE(Pelora::Settings().banner);
    EXPECT_TRUE(Pelora::Settings().rewarded);
    EXPECT_EQ(Pelora::IsPrivacyApplicable(), std::optional<bool>(true));
    EXPECT_EQ(Pelora::CurrentLanguage(), Language::English);
    EXPECT_FALSE(Pelora::IsInterstitialAvailable("ad_interstitial_level_start"));
    EXPECT_TRUE(Pelora::IsRewardedVideoAvailable("ad_rewarded_hint"));
    EXPECT_FALSE(Pelora::IsRewardedVideoAvailable(""));
}

TEST_F(PeloraTest, SettingsFileSwitchesKindsAndKeepsDefaultsForValuesOfTheWrongType) {
    // The banner value is a string where a boolean is expected, so it alone falls back to its
    // default while the other keys still apply.
    WriteFile("settings.json", R"({"interstitials": true, "banner": "yes", "rewarded": false,
                                   "consentApplies": false, "language": "de"})");
    StartSdk();
    EXPECT_TRUE(Pelora::IsInterstitialAvailable("ad_interstitial_level_start"));
    EXPECT_FALSE(Pelora::Settings().banner);
    EXPECT_FALSE(Pelora::IsRewardedVideoAvailable("ad_rewarded_hint"));
    EXPECT_EQ(Pelora::IsPrivacyApplicable(), std::optional<bool>(false));
    EXPECT_EQ(Pelora::CurrentLanguage(), Language::German);

    WriteFile("settings.json", "{broken");
    // A second start reads the file again. Broken JSON brings back the defaults, not the earlier
    // settings: rewarded was false and is true once more.
    StartSdk();
    EXPECT_TRUE(Pelora::Settings().rewarded);
    EXPECT_FALSE(Pelora::Settings().interstitials);
}

TEST_F(PeloraTest, WatchedVideoReportsWatchedOnceAndAnAbandonedOneDoesNot) {
    StartSdk();
    std::vector<bool> results;
    Pelora::ShowRewardedVideo("ad_rewarded_hint", [&results](bool watched) { results.push_back(watched); });
    ASSERT_NE(Pelora::CurrentCard(), nullptr);
    EXPECT_FALSE(Pelora::IsRewardedVideoAvailable("ad_rewarded_hint")) << "one advert at a time";
    RunSeconds(Pelora::RewardedVideoSeconds + 0.5);
    // Closing after the full length must not add a second result.
    Pelora::CloseCard();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Pelora::CurrentCard(), nullptr);

    Pelora::ShowRewardedVideo("ad_rewarded_hint", [&results](bool watched) { results.push_back(watched); });
    RunSeconds(1.0);
    // One second is too little to count as watched, so the first close reports false. The second
    // close and the time after it must add nothing.
    Pelora::CloseCard();
    Pelora::CloseCard();
    RunSeconds(Pelora::RewardedVideoSeconds);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(PeloraTest, InterstitialClosesByItselfOnceAndUnavailableAdvertsAnswerAtOnce) {
    WriteFile("settings.json", R"({"interstitials": true})");
    StartSdk();
    int closed = 0;
    Pelora::ShowInterstitial("ad_interstitial_open_box", [&closed] { ++closed; });
    // A refused advert still calls its callback, so a caller that waits for it can go on. It adds
    // 10 and the playing one adds 1, so the final 11 means that each ran exactly once.
    Pelora::ShowInterstitial("ad_interstitial_open_box", [&closed] { closed += 10; });
    EXPECT_EQ(closed, 10) << "refused at once while one plays";
    RunSeconds(Pelora::InterstitialSeconds + 0.5);
    Pelora::CloseCard();
    EXPECT_EQ(closed, 11);
}

TEST_F(PeloraTest, CallbackThatOpensTheNextVideoIsCalledOnceAndTheNextOneRuns) {
    StartSdk();
    int calls = 0;
    // The callback opens a new video from inside the closing of the old one. The old card has to
    // be released before the callback runs: otherwise the new video would be refused, or its card
    // would be cleared along with the old one.
    Pelora::ShowRewardedVideo("ad_rewarded_hint", [&calls](bool) {
        ++calls;
        Pelora::ShowRewardedVideo("ad_rewarded_gift", [&calls](bool) { calls += 10; });
    });
    Pelora::CloseCard();
    ASSERT_NE(Pelora::CurrentCard(), nullptr);
    EXPECT_EQ(Pelora::CurrentCard()->Placement(), "ad_rewarded_gift");
    RunSeconds(Pelora::RewardedVideoSeconds + 0.5);
    // One call from the first video and ten from the second. A repeated first callback would show
    // up as 12 or more.
    EXPECT_EQ(calls, 11);
}

TEST_F(PeloraTest, RatePromptFlagAndConsentAreRememberedAndRecorded) {
    StartSdk();
    EXPECT_FALSE(Pelora::WasRatePromptShown());
    Pelora::ShowRatePrompt();
    EXPECT_TRUE(Pelora::WasRatePromptShown());
    EXPECT_EQ(Pelora::CurrentCard()->GetKind(), Card::Kind::RatePrompt);
    // A null callback is accepted. Unlike a playing advert, an open rate prompt does not block the
    // video.
    Pelora::ShowRewardedVideo("ad_rewarded_hint", nullptr);
    EXPECT_EQ(Pelora::CurrentCard()->GetKind(), Card::Kind::RewardedVideo) << "the prompt gives way to the video";
    Pelora::RevokeConsent();
    EXPECT_TRUE(Pelora::IsConsentRevoked());
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "rate_prompt_shown");
    EXPECT_EQ(events[1]["event"], "rewarded_shown");
    EXPECT_EQ(events[2]["event"], "consent_revoked");
}

TEST_F(PeloraTest, AnalyticsCallsAreLinesWithTheirNamesAndArguments) {
    StartSdk();
    PeloraAnalytics::LevelStart("kitchen_vip", 4);
    PeloraAnalytics::ChunkStart("stowly", 2);
    // The arguments keep their types and order in the JSON array: numbers stay numbers and the
    // boolean stays a boolean.
    PeloraAnalytics::CustomEvent("stowly_result", {std::int64_t{3}, std::int64_t{5}, std::string("kitchen"), true});
    PeloraAnalytics::SoftCurrencyIncome(10, 90, "result");
    PeloraAnalytics::LevelComplete(4, 0);
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 5u);
    // Comparing parsed objects makes the order of the keys in the file irrelevant.
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"event":"level_start","tag":"kitchen_vip","level":4})"));
    EXPECT_EQ(events[1], nlohmann::json::parse(R"({"event":"chunk_start","name":"stowly","number":2})"));
    EXPECT_EQ(events[2], nlohmann::json::parse(R"({"event":"stowly_result","arguments":[3,5,"kitchen",true]})"));
    EXPECT_EQ(events[3],
              nlohmann::json::parse(R"({"event":"soft_income","amount":10,"balance":90,"placement":"result"})"));
    EXPECT_EQ(events[4], nlohmann::json::parse(R"({"event":"level_complete","level":4,"score":0})"));
}

TEST_F(PeloraTest, NothingIsRecordedBeforeStartAndInvalidTextIsWrittenReplaced) {
    PeloraAnalytics::LevelStart(1);
    StartSdk();
    EXPECT_EQ(EventText(), "");
    // The bytes FF and FE cannot occur in UTF-8. Each is replaced by U+FFFD, which is EF BF BD in
    // UTF-8, so the line remains valid JSON.
    PeloraAnalytics::RewardedOffer("ad\xff\xfe", "");
    const std::vector<nlohmann::json> events = Events();
    // A single event also proves that the call before the start was dropped and not queued.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["placement"], "ad\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(PeloraTest, ApplicationKeyNeverReachesTheLogOrTheEventFile) {
    const std::string key = "key-3f9a0c51d2";
    std::string logged;
    // Subscribed before the start, so that messages logged while starting are searched as well.
    const engine::SubscriptionToken token = engine::Log::MessageLogged().SubscribeFor(
        engine::ApplicationLifetime(), [&logged](const engine::LogEntry& entry) { logged += entry.message + "\n"; });
    WriteFile("settings.json", R"({"interstitials": true, "banner": true})");
    StartSdk(key);
    Pelora::ShowInterstitial("ad_interstitial_home_in", nullptr);
    RunSeconds(Pelora::InterstitialSeconds + 0.5);
    Pelora::ShowBanner();
    Pelora::ShowRatePrompt();
    PeloraAnalytics::LevelStart(1);
    // The handler refers to a local string, and its subscription is bound to the application's
    // lifetime, so it must end before the test returns.
    engine::Log::MessageLogged().Unsubscribe(token);
    // Without this check, the search below would also pass if nothing had been logged.
    EXPECT_FALSE(logged.empty());
    EXPECT_EQ(logged.find(key), std::string::npos);
    EXPECT_FALSE(EventText().empty());
    EXPECT_EQ(EventText().find(key), std::string::npos);
}

TEST_F(PeloraTest, TextsFallBackToEnglishAndServeTheEnableRow) {
    // Written next to the data subfolder, where StartSdk points the texts file, so WriteFile does
    // not fit. The title row has a quoted comma, an empty Russian cell and fewer cells than the
    // header.
    std::ofstream(folder / "texts.csv") << "key,en,ru,de,fr,es,it,pt,ja,zh,ko,ar,hi\n"
                                           "_enable_lang,+,+,+,,,,,,,,,\n"
                                           "title,\"Hello, room\",,Hallo\n"
                                           "quote,\"He said \"\"hi\"\"\"\n";
    WriteFile("settings.json", R"({"language": "de"})");
    StartSdk();
    EXPECT_EQ(Pelora::GetLocalizedMessage("title")->text, "Hallo");
    EXPECT_FALSE(Pelora::GetLocalizedMessage("title")->isDefaultLanguage);
    Pelora::ChangeLanguage(Language::Russian);
    // The Russian cell is empty, so the English text is served and marked as the default language.
    EXPECT_EQ(Pelora::GetLocalizedMessage("title")->text, "Hello, room");
    EXPECT_TRUE(Pelora::GetLocalizedMessage("title")->isDefaultLanguage);
    // A doubled quote inside a quoted cell stands for one quote character.
    EXPECT_EQ(Pelora::GetLocalizedMessage("quote")->text, "He said \"hi\"");
    EXPECT_FALSE(Pelora::GetLocalizedMessage("missing"));
    ASSERT_NE(Pelora::RemoteMessageRow("_enable_lang"), nullptr);
    EXPECT_EQ((*Pelora::RemoteMessageRow("_enable_lang"))[2], "+");
}

} // namespace
} // namespace pelora::testing
