/*
 * Drives the ads service from registration to payout and checks what a caller sees of each
 * impression. Start brings up the host, the SDK and the service in that order, a test then shows
 * an ad, RunSeconds moves time past its end, and an Outcome holds what the callback reported. The
 * fixture's input and audio objects are checked alongside, because the service takes both over
 * while an ad plays and has to give them back however it ends. Refusals and simulated ads report
 * inside the Show call, so those tests need no RunSeconds.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "framework/ioc/ServiceProviderExtensions.h"
#include "pelora/Pelora.h"
#include "tests/ui/UiFixture.h"
#include "toolkit/settings/QuillGameSettings.h"
#include "ui/pelora/PeloraAdsServiceModule.h"
#include "ui/services/ads/AdsImpressionResult.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/ads/BannerAdsFilterFunc.h"
#include "ui/services/ads/CommonAdsService_DevBuild.h"
#include "ui/services/ads/InterstitialAdsFilterFunc.h"
#include "ui/services/ads/PeloraAdsPlacement.h"

namespace quillora::ads {
namespace {

using testing::UiTest;

// Keeps the last result a callback delivered and how often it came. The count tells a callback
// that never ran from one that ran twice, which the code and the watched flag alone would not
// show.
struct Outcome {
    int calls = 0;
    AdsImpressionResultCode code = AdsImpressionResultCode::None;
    bool watched = false;
    // The returned function holds a pointer to this object, so the Outcome must stay in place
    // until its impression has ended. Every function made here writes to the same record.
    AdsCallback Callback() {
        return [this](const IAdsImpressionResult& result) {
            ++calls;
            code = result.ResultCode();
            watched = result.IsWatched();
        };
    }
};

/// The runtime service over the SDK stand-in, as the game has it.
class AdsServiceTest : public UiTest {
protected:
    /// The game's settings asset names a type of the game, which lies above this layer.
    static void UseAssetsWithoutResources() {
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A std::string must not be built from a null pointer, so this check has to come before
        // the path is put together.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/tests/ui/fixtures").c_str(), 1);
    }
    // The settings are JSON text for the SDK, and "{}" keeps its defaults. The configuration is
    // taken by value, so its address can be passed on without touching the caller's copy.
    void Start(const std::string& settings, AdsServiceConfig config = {}) {
        UseAssetsWithoutResources();
        AttachHost();
        StartSdk(settings);
        // One module object is bound under three interfaces, so interstitials, rewarded videos and
        // the banner all reach the same SDK wrapper. The binding stands before the service is
        // configured and run.
        vantor::ioc::CreateService(vantor::AppHost::ServiceContainer(),
                                   std::make_shared<pelora_tools::PeloraAdsServiceModule>())
            .BindTo<IInterstitialAdsServiceModule>()
            .BindTo<IRewardedVideoAdsServiceModule>()
            .BindTo<IBannerAdsServiceModule>()
            .AsSingleton();
        ASSERT_TRUE(AdsService::TryConfigureDefaultService(vantor::AppHost::Instance(), &config));
        // The first configuration wins: a second attempt returns false, so nothing can swap the
        // filters of a service that is already set up.
        EXPECT_FALSE(AdsService::TryConfigureDefaultService(vantor::AppHost::Instance(), &config));
        AdsService::TryRunDefaultService(vantor::AppHost::Instance());
        service = AdsService::Instance();
        ASSERT_NE(service, nullptr);
    }

    // Not owned here, and null until Start has run.
    IAdsService* service = nullptr;
};

TEST_F(AdsServiceTest, WatchedVideoPaysAndAbandonedOneDoesNotWithInputAndMusicRestoredEitherWay) {
    Start("{}");
    Outcome outcome;
    service->ShowRewardedVideo(PeloraAdsPlacement::RewardHint, outcome.Callback());
    // No time has passed yet, so input and music must already be off when the Show call returns.
    EXPECT_FALSE(input->enabled);
    EXPECT_TRUE(audio->muteMusic);
    // The extra half second puts the end of the video well inside the simulated time.
    RunSeconds(pelora::Pelora::RewardedVideoSeconds + 0.5);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.code, AdsImpressionResultCode::Ok);
    EXPECT_TRUE(outcome.watched);
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(audio->muteMusic);

    Outcome abandoned;
    // A second video is accepted only if the first one left the service idle.
    service->ShowRewardedVideo(PeloraAdsPlacement::RewardGemsX3, abandoned.Callback());
    RunSeconds(1.0);
    pelora::Pelora::CloseCard();
    EXPECT_EQ(abandoned.calls, 1);
    // Closing early still gives Ok, because the ad did play. Only the watched flag separates it
    // from a finished video, so a reward must depend on IsWatched and not on the code.
    EXPECT_EQ(abandoned.code, AdsImpressionResultCode::Ok);
    EXPECT_FALSE(abandoned.watched);
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(audio->muteMusic);
}

TEST_F(AdsServiceTest, SecondImpressionWhilePlayingIsDeniedAndLeavesTheFirstAlone) {
    // Interstitials are off by default in the test SDK, so a test that wants one must switch them
    // on.
    Start(R"({"interstitials": true})");
    Outcome first;
    Outcome second;
    service->ShowInterstitial(PeloraAdsPlacement::LevelStartInterstitial, first.Callback());
    service->ShowRewardedVideo(PeloraAdsPlacement::RewardHint, second.Callback());
    // The denial arrives inside the call, and the kinds of ad share one slot: a rewarded video is
    // refused while an interstitial plays.
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.code, AdsImpressionResultCode::ConcurentOperationDenied);
    EXPECT_FALSE(input->enabled) << "the interstitial still plays";
    // The refusal goes to the second caller only. If it also ended the first impression, this
    // count would be 1 and input would be back on too early.
    EXPECT_EQ(first.calls, 0);
    RunSeconds(pelora::Pelora::InterstitialSeconds + 0.5);
    EXPECT_EQ(first.code, AdsImpressionResultCode::Ok);
    // An interstitial that runs to its end counts as watched too.
    EXPECT_TRUE(first.watched);
    EXPECT_TRUE(input->enabled);
}

TEST_F(AdsServiceTest, RefusalsComeAtOnceByCode) {
    Start("{}");
    Outcome interstitial;
    service->ShowInterstitial(PeloraAdsPlacement::OpenBoxInterstitial, interstitial.Callback());
    EXPECT_EQ(interstitial.code, AdsImpressionResultCode::AdsNotAvailable) << "the stand-in has none by default";
    Outcome empty;
    // Rewarded videos are available under "{}", as the first test shows, so it is the empty
    // placement that causes this refusal.
    service->ShowRewardedVideo("", empty.Callback());
    EXPECT_EQ(empty.code, AdsImpressionResultCode::AdsNotAvailable);
    // Neither refusal may leave input off or music muted, since no ad will end later to restore
    // them.
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(audio->muteMusic);
}

TEST_F(AdsServiceTest, NullCallbackStillRestoresAndAlreadyMutedMusicStaysMuted) {
    Start(R"({"interstitials": true})");
    // Muted before the ad starts, so the service has to bring back the earlier state. Simply
    // unmuting at the end would turn on music the player had switched off.
    audio->muteMusic = true;
    service->ShowInterstitial(PeloraAdsPlacement::HomeInInterstitial, nullptr);
    EXPECT_FALSE(input->enabled);
    RunSeconds(pelora::Pelora::InterstitialSeconds + 0.5);
    EXPECT_TRUE(input->enabled);
    EXPECT_TRUE(audio->muteMusic);
    // Being available again shows that the impression was closed even with no callback to call.
    EXPECT_TRUE(service->IsInterstitialAvailable(PeloraAdsPlacement::HomeInInterstitial));
}

TEST_F(AdsServiceTest, ThrowingCallbackIsLoggedAfterTheServiceIsIdle) {
    Start("{}");
    service->ShowRewardedVideo(PeloraAdsPlacement::RewardHint,
                               [](const IAdsImpressionResult&) { throw std::runtime_error("payout failed"); });
    // The exception must not come out of this call: the service catches it, logs it and carries
    // on.
    RunSeconds(pelora::Pelora::RewardedVideoSeconds + 0.5);
    EXPECT_TRUE(Logged("Suppressed exception (not a crash)."));
    EXPECT_TRUE(Logged("payout failed"));
    EXPECT_TRUE(input->enabled);
    EXPECT_TRUE(service->IsRewardedVideoAvailable(PeloraAdsPlacement::RewardHint));
}

TEST_F(AdsServiceTest, FiltersGateInterstitialsAndTheBannerNeedsOne) {
    bool reviewed = false;
    AdsServiceConfig config;
    // The filter captures the flag by reference and is asked on each query, so flipping the flag
    // takes effect without configuring the service again.
    config.InterstitialFilter =
        std::make_shared<InterstitialAdsFilterFunc>([&reviewed](std::string_view) { return reviewed; });
    Start(R"({"interstitials": true, "banner": true})", config);
    EXPECT_FALSE(service->IsInterstitialAvailable(PeloraAdsPlacement::StuffSnapInterstitial));
    reviewed = true;
    EXPECT_TRUE(service->IsInterstitialAvailable(PeloraAdsPlacement::StuffSnapInterstitial));
    // The banner has to be loaded first. Otherwise it would be invisible for lack of an ad, and
    // the next check would say nothing about the filter.
    RunSeconds(pelora::Pelora::BannerLoadDelay() + 0.2);
    service->ShowBanner();
    EXPECT_FALSE(pelora::Pelora::IsBannerVisible()) << "no banner filter, no banner";
    // The banner filter is set on the concrete class, as IAdsService is only the calling side. It
    // is picked up by the next ShowBanner, after the service has started.
    auto* common = dynamic_cast<CommonAdsService*>(service);
    common->BannerFilter = std::make_shared<BannerAdsFilterFunc>([] { return true; });
    service->ShowBanner();
    EXPECT_TRUE(pelora::Pelora::IsBannerVisible());
    service->HideBanner();
    EXPECT_FALSE(pelora::Pelora::IsBannerVisible());
    EXPECT_THROW(InterstitialAdsFilterFunc(nullptr), engine::ArgumentNullError);
}

TEST_F(AdsServiceTest, SimulatedDevelopmentImpressionsCompleteInsideTheCallAndLeaveInputAndMusic) {
    // The settings are read here before Start runs, so the asset path must be set now. Start sets
    // the same value again.
    UseAssetsWithoutResources();
    QuillGameSettings::Instance()->SetIsDevelopmentBuild(true);
    QuillGameSettings::Instance()->GetDevelopmentBuildSettings().SetIsAdsSimulationEnabled(true);
    // The SDK offers no rewarded video here, so an Ok result can only come from the simulation.
    Start(R"({"rewarded": false})");
    ASSERT_NE(dynamic_cast<CommonAdsService_DevBuild*>(service), nullptr);
    bool sawInputOff = false;
    Outcome outcome;
    service->ShowRewardedVideo(PeloraAdsPlacement::RewardSkipLevel, [&](const IAdsImpressionResult& result) {
        // This flag starts out false, so the check on it means something only together with the
        // call count of 1, which proves that the lambda ran.
        sawInputOff = !input->enabled;
        outcome.Callback()(result);
    });
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.code, AdsImpressionResultCode::Ok);
    EXPECT_TRUE(outcome.watched);
    EXPECT_FALSE(sawInputOff);
    EXPECT_EQ(AdsImpressionResult(true).ToString(), "AdsImpressionResult: ResultCode = Ok, IsWatched = True");
}

} // namespace
} // namespace quillora::ads
