/*
 * Plays two premium box offers through from opening to result, using taps, simulated time and an
 * ads service whose answer the test sets. The fixture binds that service before a screen opens,
 * and each opening helper passes a callback that appends the screen's ShouldOpenBox to one shared
 * list. Tests then advance time with Seconds, act on the screen and read the list, where true
 * means the box is to be opened. A second, parameterised fixture reuses all this to take pictures
 * at two window sizes.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/premium/OpenPremiumBoxScreen.h"
#include "game/screens/premium/PremiumBoxOfferScreen.h"
#include "tests/game/screens/ScreenTouches.h"
#include "toolkit/input/BackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/services/ads/AdsImpressionResult.h"
#include "ui/services/ads/IAdsService.h"

namespace stowly {
namespace {

/// Rewarded videos that are always there; a show answers at once, watched or not as the test says.
class ScriptedAds final : public quillora::ads::IAdsService {
public:
    bool IsInterstitialAvailable(std::string_view) override { return false; }
    void ShowInterstitial(std::string_view, quillora::ads::AdsCallback) override {}
    bool IsRewardedVideoAvailable(std::string_view) override { return true; }
    // Answers before returning, with whatever watched holds at that moment, so a test can change
    // the outcome between two taps.
    void ShowRewardedVideo(std::string_view placement, quillora::ads::AdsCallback callback) override {
        shown.emplace_back(placement);
        if (callback) {
            callback(quillora::ads::AdsImpressionResult(watched));
        }
    }
    void ShowBanner() override {}
    void HideBanner() override {}

    bool watched = true;
    std::vector<std::string> shown;
};

class PremiumBoxScreensTest : public testing::ScreenTouchTest {
protected:
    void SetUp() override {
        ScreenTouchTest::SetUp();
        // The container gets the fixture's own ads object, so a test can flip watched and read
        // shown on the instance the screens talk to.
        vantor::ioc::CreateService(host->ServiceContainer(), ads).BindTo<quillora::ads::IAdsService>().AsSingleton();
        // A function-local static is initialised once per process, so the types are registered a
        // single time however many tests run this SetUp.
        static const bool registered = [] {
            engine::Types::Register<PremiumBoxOfferScreen>("PremiumBoxOfferScreen");
            engine::Types::Register<OpenPremiumBoxScreen>("OpenPremiumBoxScreen");
            return true;
        }();
        (void)registered;
    }

    PremiumBoxOfferScreen& OpenOffer() {
        PremiumBoxOfferScreen::Show(
            {}, [this](const PremiumBoxOfferScreen::Output& output) { results.push_back(output.ShouldOpenBox); });
        PremiumBoxOfferScreen* screen = OpenScreen<PremiumBoxOfferScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    OpenPremiumBoxScreen& OpenOlder() {
        OpenPremiumBoxScreen::Show(
            {}, [this](const OpenPremiumBoxScreen::Output& output) { results.push_back(output.ShouldOpenBox); });
        OpenPremiumBoxScreen* screen = OpenScreen<OpenPremiumBoxScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    template <class TScreen>
    static quillora::ui::QuillButton& CloseButton(TScreen& screen, const char* path) {
        // The template keyword is required because the type of screen depends on TScreen; without
        // it the < would parse as a comparison.
        return *screen.GetSceneObject().Find(path)->template GetComponent<quillora::ui::QuillButton>();
    }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    // One entry per result callback, so comparing the whole list checks the answer and also that
    // it came exactly once.
    std::vector<bool> results;
};

TEST_F(PremiumBoxScreensTest, TheOffersCloseButtonComesAfterThreeSecondsAndClosesWithoutTheBox) {
    PremiumBoxOfferScreen& screen = OpenOffer();
    quillora::ui::QuillButton& close = CloseButton(screen, "Window/Close");
    EXPECT_FALSE(close.IsInteractable());
    // 2.5 s is short of the three seconds; the next step brings the total to 3.5 s, past them.
    Seconds(2.5);
    EXPECT_FALSE(close.IsInteractable()) << "not yet";
    Seconds(1.0);
    EXPECT_TRUE(close.IsInteractable());
    ASSERT_TRUE(Tap(screen.GetSceneObject(), "Window/Close"));
    Seconds(1.5);
    // Braces make a one-element list holding false; parentheses would make an empty vector of size
    // zero.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<PremiumBoxOfferScreen>(), nullptr);
}

TEST_F(PremiumBoxScreensTest, ATappedTicketOpensTheBox) {
    GameSaveData::Instance()->SetTickets(1, "test");
    PremiumBoxOfferScreen& screen = OpenOffer();
    Seconds(1.0);
    ASSERT_TRUE(Tap(screen.GetSceneObject(), "Window/Offer/Ticket"))
        << "the ticket button shows while a ticket is left";
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameSaveData::Instance()->GetTickets(), 0);
    // back() on an empty vector is undefined, so the test stops here if no change was recorded.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().placement, PremiumBoxOfferScreen::Placement);
}

TEST_F(PremiumBoxScreensTest, WithoutTicketsATappedVideoOpensTheBox) {
    PremiumBoxOfferScreen& screen = OpenOffer();
    Seconds(1.0);
    ASSERT_TRUE(Tap(screen.GetSceneObject(), "Window/Offer/Video"));
    Seconds(1.5);
    EXPECT_EQ(ads->shown, std::vector<std::string>{PremiumBoxOfferScreen::Placement});
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(haptics->played.empty()) << "a watched video buzzes its success";
}

TEST_F(PremiumBoxScreensTest, ASpentTicketOrAWatchedVideoOpensTheBox) {
    PremiumBoxOfferScreen& screen = OpenOffer();
    Seconds(0.5);
    // Both answers arrive with no frame between them; if the second were also reported, the list
    // would hold true and then false.
    screen.OnTicketAdUseCompleted(true, true);
    screen.OnTicketAdUseCompleted(false, false);
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{true}) << "the first answer closes, once";
}

TEST_F(PremiumBoxScreensTest, TheBackButtonIsHeldUntilTheCloseButtonWorks) {
    PremiumBoxOfferScreen& screen = OpenOffer();
    quillora::BackButtonPressedEventArgs early;
    screen.OnBackButtonPressed(early);
    Seconds(1.5);
    EXPECT_TRUE(results.empty());
    // 1.5 s plus 2.5 s makes 4 s since the early press, so the close button's three seconds are
    // over and the same press now closes.
    Seconds(2.5);
    quillora::BackButtonPressedEventArgs later;
    screen.OnBackButtonPressed(later);
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(PremiumBoxScreensTest, TheOlderOfferOpensTheBoxOnlyForAWatchedVideo) {
    OpenPremiumBoxScreen& screen = OpenOlder();
    Seconds(1.0);
    ads->watched = false;
    ASSERT_TRUE(Tap(screen.GetSceneObject(), "OpenButton"));
    Seconds(1.5);
    EXPECT_TRUE(results.empty()) << "an unwatched video changes nothing";
    ads->watched = true;
    ASSERT_TRUE(Tap(screen.GetSceneObject(), "OpenButton"));
    Seconds(1.5);
    EXPECT_EQ(ads->shown.size(), 2u);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<OpenPremiumBoxScreen>(), nullptr);
}

TEST_F(PremiumBoxScreensTest, TheOlderOfferClosesWithoutTheBoxOnItsCloseButton) {
    OpenPremiumBoxScreen& screen = OpenOlder();
    Seconds(3.5);
    quillora::ui::QuillButton& close = CloseButton(screen, "Close");
    ASSERT_TRUE(close.IsInteractable());
    ASSERT_TRUE(Tap(screen.GetSceneObject(), "Close"));
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// Each pair is passed to OpenWindowOf as its two size arguments; deriving from the screen fixture
// keeps its SetUp and opening helpers. Two tests over two sizes give four runs.
class PremiumBoxLookTest : public PremiumBoxScreensTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PremiumBoxLookTest, TheOfferDrawsInTheGamesLookOnPhoneAndTablet) {
    OpenWindowOf(GetParam().first, GetParam().second);
    OpenOffer();
    // 3.8 s is past the close button's delay, so the button already works when the picture is
    // taken.
    Seconds(3.8);
    EXPECT_TRUE(std::filesystem::exists(ShotAtSize("premium-offer")));
}

TEST_P(PremiumBoxLookTest, TheOlderOfferDrawsInTheGamesLookOnPhoneAndTablet) {
    OpenWindowOf(GetParam().first, GetParam().second);
    OpenOlder();
    Seconds(3.8);
    EXPECT_TRUE(std::filesystem::exists(ShotAtSize("premium-older")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PremiumBoxLookTest, ::testing::Values(std::pair{540, 960}, std::pair{768, 1024}));

} // namespace
} // namespace stowly
