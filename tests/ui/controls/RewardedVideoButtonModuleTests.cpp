/*
 * Checks how the rewarded-video module ties a button to an ads service: it polls availability,
 * switches between the ready and loading views, locks the button, and turns a click into a video
 * with start and outcome events. A scripted service stands behind the interface, counts the calls
 * and answers from flags that the test sets. SetUp leaves the button's object inactive, so nothing
 * is polled until a test calls Enable.
 */
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "tests/ui/InterfaceFixture.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/services/ads/AdsImpressionResult.h"
#include "ui/services/ads/IAdsService.h"

namespace quillora::ui {
namespace {

/// Rewarded videos whose availability the test sets; a show answers at once with the result it is given.
class ScriptedAds final : public ads::IAdsService {
public:
    bool IsInterstitialAvailable(std::string_view) override { return false; }
    void ShowInterstitial(std::string_view, ads::AdsCallback) override {}
    // Counts and records each query, so that tests can tell both how often the module asks and for
    // which placement.
    bool IsRewardedVideoAvailable(std::string_view placement) override {
        ++checks;
        checked.emplace_back(placement);
        return available;
    }
    // The callback runs before this returns, so a test can check the outcome right after Press
    // without stepping frames.
    void ShowRewardedVideo(std::string_view, ads::AdsCallback callback) override {
        ++shows;
        if (callback) {
            callback(ads::AdsImpressionResult(watched));
        }
    }
    void ShowBanner() override {}
    void HideBanner() override {}

    // Both flags are read at the time of the call, so a change made in mid-test takes effect at
    // the next query or show.
    bool available = true;
    bool watched = true;
    int checks = 0;
    int shows = 0;
    std::vector<std::string> checked;
};

class RewardedVideoButtonModuleTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Bound before the module is added, so that the service is there whenever the module looks
        // for it.
        vantor::ioc::CreateService(host->ServiceContainer(), adsService).BindTo<ads::IAdsService>().AsSingleton();
        auto& rect = AddRect(*canvasObject, "Video", {540, 960}, {400, 160});
        rect.GetSceneObject().AddComponent<engine::Image>();
        button = &rect.GetSceneObject().AddComponent<QuillButton>();
        ready = &rect.GetSceneObject().CreateChild("Ready");
        loading = &rect.GetSceneObject().CreateChild("Loading");
        // The object goes inactive before the module is added; otherwise the module would be
        // enabled before it has its views and placement, and before the test has chosen the
        // availability.
        rect.GetSceneObject().SetActive(false);
        module = &rect.GetSceneObject().AddComponent<RewardedVideoButtonModule>();
        module->SetViews(loading, ready);
        module->SetAdsPlacement("rv_test");
    }

    void Enable() { button->GetSceneObject().SetActive(true); }

    // Shared with the service container, so that tests can set the flags and read the counts of
    // the very object the module talks to.
    std::shared_ptr<ScriptedAds> adsService = std::make_shared<ScriptedAds>();
    // These four point into the scene without owning anything; SetUp fills them in.
    QuillButton* button = nullptr;
    RewardedVideoButtonModule* module = nullptr;
    engine::SceneObject* ready = nullptr;
    engine::SceneObject* loading = nullptr;
};

TEST_F(RewardedVideoButtonModuleTest, AvailableVideoShowsReadyAtOnceAndPollsTwiceASecondOfRealTime) {
    engine::Time::SetTimeScale(0.0f);
    Enable();
    EXPECT_TRUE(module->IsAdsAvailable());
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(ready->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    Seconds(1.05);
    // One check on enabling and one each at about 0.5 s and 1.0 s make three; the extra 0.05 s
    // keeps the last one clear of the edge. Time scale is 0, so the polling can't depend on scaled
    // time.
    EXPECT_EQ(adsService->checks, 3);

    adsService->available = false;
    // The next poll falls at about 1.5 s, inside this window, which ends at about 1.55 s.
    Seconds(0.5);
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(loading->ActiveSelf());
}

TEST_F(RewardedVideoButtonModuleTest, NewPlacementIsCheckedAtOnceAndTheSameOneChangesNothing) {
    Enable();
    // Enabling has already caused checks, so the test compares with this count and not with 0.
    const int before = adsService->checks;
    module->SetAdsPlacement("rv_test");
    EXPECT_EQ(adsService->checks, before);
    module->SetAdsPlacement("rv_other");
    EXPECT_EQ(adsService->checks, before + 1);
    EXPECT_EQ(adsService->checked.back(), "rv_other");
}

TEST_F(RewardedVideoButtonModuleTest, ClickPlaysTheVideoAndReportsStartAndWatchedOutcome) {
    Enable();
    std::vector<std::string> events;
    module->AdsImpressionStarting.SubscribeFor(engine::ApplicationLifetime(),
                                               [&events](RewardedVideoButtonModule&) { events.push_back("start"); });
    module->AdImpressionCompleted.SubscribeFor(
        engine::ApplicationLifetime(), [&events](RewardedVideoButtonModule&, const ads::IAdsImpressionResult& r) {
            events.push_back(r.IsWatched() ? "completed:watched" : "completed:skipped");
        });
    module->AdImpressionComplete.SubscribeFor(
        engine::ApplicationLifetime(),
        [&events](RewardedVideoButtonModule&, bool watched) { events.push_back(watched ? "watched" : "not watched"); });
    // The second press follows without a frame in between: the first show has already reported its
    // outcome, and the module takes a new click at once.
    button->Press();
    adsService->watched = false;
    button->Press();
    EXPECT_EQ(adsService->shows, 2);
    // Each show gives three events in a fixed order: the start, the full result, then the plain
    // watched flag.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "completed:watched", "watched", "start", "completed:skipped",
                                                "not watched"}));
}

TEST_F(RewardedVideoButtonModuleTest, WithoutVideoTheButtonStaysLockedAndAClickDoesNothing) {
    adsService->available = false;
    Enable();
    EXPECT_FALSE(button->Interactable());
    // Unlocking the button by hand lets the press through, so it is the module that has to refuse
    // the show.
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(adsService->shows, 0);
}

} // namespace
} // namespace quillora::ui
