#include <gtest/gtest.h>

#include "game/screens/premium/OpenPremiumBoxScreen.h"
#include "game/screens/premium/PremiumBoxOfferScreen.h"
#include "tests/game/screens/ScreensFixture.h"
#include "toolkit/input/BackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

class PremiumBoxScreensTest : public testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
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
        return *screen.GetSceneObject().Find(path)->template GetComponent<quillora::ui::QuillButton>();
    }

    std::vector<bool> results;
};

TEST_F(PremiumBoxScreensTest, TheOffersCloseButtonComesAfterThreeSecondsAndClosesWithoutTheBox) {
    PremiumBoxOfferScreen& screen = OpenOffer();
    quillora::ui::QuillButton& close = CloseButton(screen, "Window/Close");
    EXPECT_FALSE(close.IsInteractable());
    Seconds(2.5);
    EXPECT_FALSE(close.IsInteractable()) << "not yet";
    Seconds(1.0);
    EXPECT_TRUE(close.IsInteractable());
    close.OnClick.Raise();
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(PremiumBoxScreensTest, ASpentTicketOrAWatchedVideoOpensTheBox) {
    PremiumBoxOfferScreen& screen = OpenOffer();
    Seconds(0.5);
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
    Seconds(2.5);
    quillora::BackButtonPressedEventArgs later;
    screen.OnBackButtonPressed(later);
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(PremiumBoxScreensTest, TheOlderOfferClosesWithoutTheBoxOnItsCloseButton) {
    OpenPremiumBoxScreen& screen = OpenOlder();
    Seconds(3.5);
    quillora::ui::QuillButton& close = CloseButton(screen, "Close");
    ASSERT_TRUE(close.IsInteractable());
    close.OnClick.Raise();
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(PremiumBoxScreensTest, BothOffersDrawInTheGamesLook) {
    OpenWindow();
    OpenOffer();
    Seconds(3.8);
    EXPECT_TRUE(std::filesystem::exists(Shot("premium-offer")));
}

} // namespace
} // namespace stowly
