/*
 * Places the in-level HUD template in a headless window and checks its counters, buttons,
 * premium-box offer and look. Each test gets the manager through PlaceHud, calls it as the game's
 * code would and lets simulated time pass by running frames of fixed length. Effects that must be
 * immediate are checked with no frame in between, and animated ones after a wait. Errors logged
 * during a test are gathered in the fixture's list, which several tests expect to be empty. The
 * runtime, the window and the render device belong to the whole process, so they are set up and
 * taken down around each test.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/input/ScreenTapDetector.h"
#include "game/level/boxes/Box.h"
#include "game/records/GameSaveData.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/hud/PremiumBoxPopup.h"
#include "game/screens/hud/RoomProgressPanel.h"
#include "game/screens/settings/SettingsScreen.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/UIIntTextValue.h"

namespace nookwise {
namespace {

using namespace engine;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr double FrameSeconds = 1.0 / 60.0;

// Answers where the picture of the HUD goes. A variable that is set but empty counts as not set.
// The folder is created for the default path alone, so a path given from outside must lead to an
// existing folder.
std::filesystem::path HudShotPath() {
    if (const char* path = std::getenv("NOOKWISE_HUD_SHOT"); path != nullptr && *path != '\0') {
        return path;
    }
    const auto folder = std::filesystem::temp_directory_path() / "nookwise-hud";
    std::filesystem::create_directories(folder);
    return folder / "hud.png";
}

/// The first room with the in-level HUD over it, in a headless window.
class HudContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        RegisterComponentTypes();
        SceneFiles::Install();
        // The process id keeps parallel test programs from sharing one preferences file.
        _folder = std::filesystem::temp_directory_path() / ("nookwise-hud-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        KeyValueStore::Install(KeyValueStore::Open(_folder / "prefs.db"));
        _window = Window::Create({.width = ScreenWidth, .height = ScreenHeight, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window);
        // Comes last in SetUp, so the list covers what is logged from here on.
        Log::MessageLogged().SubscribeFor(_listener, [this](const LogEntry& entry) {
            if (entry.level >= LogLevel::Error) {
                errors.push_back(entry.message);
            }
        });
    }
    void TearDown() override {
        // The device was initialised on the window, so it goes first, and the folder goes last.
        RenderDevice::Shutdown();
        _window.reset();
        std::filesystem::remove_all(_folder);
    }

    stowly::GameHudManager& PlaceHud() {
        Resources::LoadTemplate("ui/hud/GameHud")->Instantiate(nullptr);
        // One frame runs before the singleton is read, so the new components have been through the
        // loop once.
        FrameLoop::RunFrame(FrameSeconds, false);
        stowly::GameHudManager* hud = stowly::GameHudManager::Instance();
        // An ASSERT can't be used in a function that returns a value, so a missing manager is
        // reported here, and the reference is valid just when this passes.
        EXPECT_NE(hud, nullptr);
        return *hud;
    }

    // Rounds to the nearest frame: 0.25 s is 15 frames and 1.6 s is 96.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) {
            FrameLoop::RunFrame(FrameSeconds, false);
        }
    }

    std::vector<std::string> errors;

private:
    // Destroyed before errors, as it is declared later, so the handler does not outlive the list.
    Lifetime _listener;
    std::filesystem::path _folder;
    std::unique_ptr<Window> _window;
};

TEST_F(HudContentTest, TheHudLoadsWithItsCountersIconsAndPauseButton) {
    stowly::GameHudManager& hud = PlaceHud();
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (int currency = 0; currency < 3; ++currency) {
        EXPECT_NE(hud.GetCurrencyControl(currency).GetImage()->Sprite(), nullptr) << "counter " << currency;
    }
    EXPECT_FALSE(hud.CompleteButton()->GetSceneObject().ActiveSelf());
    // The mode chooses which of the two buttons is shown. The visibility switch below overrides
    // it: the mode stays at Pause, yet the pause button goes too.
    hud.SetSettingsButtonMode(stowly::SettingsScreen::Mode::Pause);
    EXPECT_TRUE(hud.PauseButton()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(hud.SettingButton()->GetSceneObject().ActiveSelf());
    hud.SetIsSettingsButtonVisible(false);
    EXPECT_FALSE(hud.PauseButton()->GetSceneObject().ActiveSelf()) << "the master switch hides both";
}

TEST_F(HudContentTest, TheCompleteButtonRunsItsNewestActionOnceHiddenAndTheNextButtonLeavesItAlone) {
    stowly::GameHudManager& hud = PlaceHud();
    quillora::ui::QuillButton& complete = *hud.CompleteButton();
    // Separate counters show which action ran, since the second call to ShowCompleteButton must
    // replace the first action and not add to it.
    int first = 0;
    int second = 0;
    bool hiddenWhenRun = false;
    hud.ShowCompleteButton([&first] { ++first; });
    Run(0.25);
    // The scale 15 frames into the pop-in, kept to compare with after the second call.
    const float midway = complete.GetTransform().LocalScale().x;
    EXPECT_GT(midway, 0.0f);
    hud.ShowCompleteButton([&] {
        ++second;
        // Sampled inside the action, because after Press the button is hidden whichever of the two
        // came first.
        hiddenWhenRun = !complete.GetSceneObject().ActiveSelf();
    });
    // Exactly one frame: a pop-in begun again from 0 would still be below midway, while one that
    // goes on is above it.
    FrameLoop::RunFrame(FrameSeconds, false);
    EXPECT_GT(complete.GetTransform().LocalScale().x, midway) << "no new pop-in from 0";

    // Shown and hidden again while the complete button is still animating, to prove that the two
    // buttons don't stop each other's animation.
    hud.ShowNextButton({});
    hud.HideNextButton();
    Run(0.5);
    // The margin of 0.05 leaves room for the pulse around full size.
    EXPECT_NEAR(complete.GetTransform().LocalScale().x, 1.0f, 0.05f) << "the complete button popped in and pulses";

    // Hiding and running the action both happen within this call, as no frame runs before the
    // checks.
    complete.Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(hiddenWhenRun) << "the button hides before its action runs";
    EXPECT_FALSE(complete.GetSceneObject().ActiveSelf());

    hud.ShowNextButton({});
    // Read before any frame has run, so this is the scale the pop-in starts from.
    EXPECT_FLOAT_EQ(hud.NextButton()->GetTransform().LocalScale().x, 0.0f) << "a hidden next button pops from 0";
    hud.NextButton()->Press();
    EXPECT_FALSE(hud.NextButton()->GetSceneObject().ActiveSelf()) << "no action: the click only hides";
}

TEST_F(HudContentTest, FlyingCurrencyCountsTheCounterUpAtTheFirstArrivalOnly) {
    stowly::GameHudManager& hud = PlaceHud();
    hud.SetCurrency(stowly::Currency::Gems, 100, 0.0f);
    auto value = [&hud] { return hud.GetCurrencyControl(0).Value()->Value(); };
    // The total function would answer 500, so a counter still at 100 two seconds later shows that
    // it is left alone when the amount is 0.
    hud.SetCurrencyWithFx(stowly::Currency::Gems, 0, [] { return 500; }, {0, 0, 0}, 0.0f);
    Run(2.0);
    EXPECT_EQ(value(), 100) << "nothing flies for 0";

    int paid = 150;
    // The function captures paid by reference. Read at this call it would give 150, read at the
    // first landing it gives 200, and the check below tells the two apart.
    hud.SetCurrencyWithFx(stowly::Currency::Gems, 50, [&paid] { return paid; }, {540, 960, 0}, 0.0f);
    paid = 200; // paid meanwhile: the counter reads the total when the first icon lands
    // After 0.5 s no icon has landed and the counter still shows the old 100; by 1.5 s the first
    // has, and the full new total is shown at once and not 50 more.
    Run(0.5);
    EXPECT_EQ(value(), 100);
    Run(1.0);
    EXPECT_EQ(value(), 200);
    Run(1.0);
    // Flying icons would add to this count, so 3 means that just the counter's own children are
    // left.
    EXPECT_EQ(hud.GetCurrencyControl(0).GetSceneObject().ChildCount(), 3u) << "every icon was removed on arrival";
}

TEST_F(HudContentTest, ThePremiumBoxOfferClosesOnATapAroundItAndGrantsTheBoxForATicket) {
    // The offer's video button and the box's feedbacks look for their services among the host's.
    vantor::AppHost::CreateDefault()->Build()->RunAsync({});
    stowly::GameHudManager& hud = PlaceHud();
    hud.Init();
    SceneObject& overlay = *hud.GetSceneObject().Find("Overlay");
    stowly::PremiumBoxPopup& popup = *overlay.Find("PremiumBoxPopup")->GetComponent<stowly::PremiumBoxPopup>();
    SceneObject& catcher = *overlay.Find("PremiumCatcher");
    EXPECT_FALSE(popup.IsShown());
    stowly::Box& box =
        *Resources::LoadTemplate("boxes/PremiumMovingBox")->Instantiate(nullptr).GetComponent<stowly::Box>();
    // A list and not a flag: it tells no answer from a refusal, and one answer from two.
    std::vector<bool> answers;
    auto show = [&] { hud.ShowPremiumBoxPopup(box, [&answers](bool granted) { answers.push_back(granted); }); };

    show();
    Run(0.5);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_TRUE(catcher.ActiveSelf());
    // The tap is raised on the catcher's own detector, and both the popup and the catcher must be
    // hidden before another frame runs.
    catcher.GetComponent<stowly::ScreenTapDetector>()->Tap.Raise();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(catcher.ActiveSelf());
    EXPECT_TRUE(answers.empty()) << "a tap around the offer opens nothing";

    // Given before the second offer is shown, so that the offer comes up in its Ticket state,
    // which UseTicket below needs.
    stowly::GameSaveData::Instance()->ChangeTickets(1, "test");
    show();
    Run(0.5);
    auto& offer = *popup.GetSceneObject().Find("Offer")->GetComponent<stowly::TicketRewardedVideoButtonModule>();
    ASSERT_EQ(offer.State(), stowly::TicketAdState::Ticket);
    offer.UseTicket();
    // A single entry also shows that the callback of the dismissed first offer was not called
    // late.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(popup.IsShown());
    // The one ticket given above is spent, which takes for granted that the save started with
    // none.
    EXPECT_EQ(stowly::GameSaveData::Instance()->GetTickets(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HudContentTest, TheHudOverTheFirstRoomIsDrawnInTheGamesLook) {
    // The room is loaded and run for a frame before the HUD is placed over it.
    Scenes::LoadAdditive("lvl1");
    FrameLoop::RunFrame(FrameSeconds, false);
    stowly::GameHudManager& hud = PlaceHud();
    hud.SetCurrency(stowly::Currency::Gems, 120, 0.0f);
    hud.SetCurrency(stowly::Currency::Stars, 7, 0.0f);
    hud.SetCurrency(stowly::Currency::Tickets, 2, 0.0f);
    hud.SetSettingsButtonMode(stowly::SettingsScreen::Mode::Pause);
    hud.SetLevelControlsVisible(true);
    hud.Progress()->StartNewProgressWithIcon(stowly::RoomProgressPanel::Icon::Box);
    hud.Progress()->SetProgress(0.4f, true);
    hud.Progress()->ShowPopup(stowly::RoomProgressPanel::Popup::Unpack);
    hud.ShowCompleteButton({});
    // Lets the animations started above play for 96 frames before the picture is taken.
    Run(1.6);
    QualitySettings::SetAntiAliasing(4);
    std::string error;
    // No pixels are compared: the test fails if the capture does, and the look itself is left to a
    // person.
    ASSERT_TRUE(RenderPipeline::CaptureFrame(HudShotPath(), &error)) << error;
    EXPECT_TRUE(hud.CompleteButton()->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace nookwise
