/*
 * Plays the result screen from opening to payout and checks what is paid, when, and what its
 * layout looks like. Open shows the screen with a chosen reward; money movements then arrive in
 * the inherited changes list at the moment of payment, while the screen's output reaches closed
 * after it has finished closing. Further tests read the offer events the Pelora library writes to
 * disk and measure the screen's parts at several sizes.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "pelora/Pelora.h"
#include "tests/game/screens/ScreensFixture.h"
#include "toolkit/input/BackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

using Output = ResultScreen::Output;

class ResultScreenTest : public testing::ScreensTest {
protected:
    // Level size, rate prompt and gift view are fixed for all tests; the star test relies on the
    // size of 3. The callback stores a copy of each output, so its count shows whether the screen
    // closed more than once.
    ResultScreen& Open(int reward, int stars, int multiplier = 3) {
        auto input = std::make_shared<ResultScreen::Input>();
        input->Reward = reward;
        input->StarsReward = stars;
        input->RewardMultiplier = multiplier;
        input->LevelSize = 3;
        input->AllowToShowRateApp = false;
        input->GiftViewType = GiftViewType::GiftBox;
        ResultScreen::Show(input, [this](const Output& output) { closed.push_back(output); });
        ResultScreen* screen = OpenScreen<ResultScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static quillora::ui::QuillButton& Button(ResultScreen& screen, const char* name) {
        return *screen.GetSceneObject().Find(name)->GetComponent<quillora::ui::QuillButton>();
    }
    // Calls the handler directly with fresh arguments and returns the answer it left in them.
    static quillora::BackButtonPressedEventResult PressBack(ResultScreen& screen) {
        quillora::BackButtonPressedEventArgs args;
        screen.OnBackButtonPressed(args);
        return args.Result();
    }
    std::vector<Output> closed;
};

TEST_F(ResultScreenTest, TheCloseButtonOpensAfterThreeSecondsAndPaysTheBaseRewardOnce) {
    ResultScreen& screen = Open(40, 2);
    quillora::ui::QuillButton& close = Button(screen, "CloseButton");
    // Just short of the three seconds; the further 0.4 below brings the total to 3.2 and past the
    // limit.
    Seconds(2.8);
    EXPECT_FALSE(close.IsInteractable());
    EXPECT_EQ(PressBack(screen), quillora::BackButtonPressedEventResult::Suppress);
    EXPECT_TRUE(changes.empty()) << "the back button is swallowed while the close button waits";
    Seconds(0.4);
    EXPECT_TRUE(close.IsInteractable());
    // This press closes the screen and pays, gems first and then stars, before another frame runs.
    EXPECT_EQ(PressBack(screen), quillora::BackButtonPressedEventResult::Suppress) << "the press goes no further";
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].currency, static_cast<int>(Currency::Gems));
    EXPECT_EQ(changes[0].diff, 40);
    EXPECT_EQ(changes[0].placement, "result");
    EXPECT_EQ(changes[1].currency, static_cast<int>(Currency::Stars));
    EXPECT_EQ(changes[1].diff, 2);
    // The screen is already closing, so neither a click nor a watched video may pay again.
    screen.OnCloseButtonClicked();
    screen.OnTicketAdUseCompleted(true, true);
    EXPECT_EQ(changes.size(), 2u) << "nothing pays twice";
    // The output is delivered once closing has ended, so time must pass before closed is read.
    Seconds(2.0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], (Output{40, 2, false}));
    EXPECT_EQ(GameSaveData::Instance()->GetMoney(), 40);
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<ResultScreen>(), nullptr);
}

TEST_F(ResultScreenTest, TheMultipliedOfferPaysTheConfiguredFactorOnlyWhenWatched) {
    ResultScreen& screen = Open(30, 0, 5);
    // Without a completed watch nothing is paid and the screen stays usable, so the second call
    // can still succeed.
    screen.OnTicketAdUseCompleted(false, false);
    Seconds(0.6);
    EXPECT_TRUE(changes.empty()) << "an unwatched video leaves the screen as it was";
    EXPECT_TRUE(screen.Interactable());
    screen.OnTicketAdUseCompleted(true, true);
    ASSERT_EQ(changes.size(), 1u) << "no stars to pay";
    // The factor of 5 passed to Open gives 30 * 5 = 150. The placement below keeps its x3 name
    // whatever the factor is.
    EXPECT_EQ(changes[0].diff, 150) << "the remote configuration's factor, not a fixed 3";
    EXPECT_EQ(changes[0].placement, "result_x3");
    Seconds(2.0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], (Output{150, 0, false}));
}

TEST_F(ResultScreenTest, WithoutAGemRewardTheNextButtonPaysTheStarsAtOnce) {
    ResultScreen& screen = Open(0, 3);
    quillora::ui::QuillButton& next = Button(screen, "NextButton");
    EXPECT_TRUE(next.GetSceneObject().ActiveInHierarchy());
    // The next button takes the place of the close button, so there are no three seconds to wait.
    EXPECT_FALSE(Button(screen, "CloseButton").GetSceneObject().ActiveInHierarchy());
    next.OnClick.Raise();
    // Zero gems are still reported here, unlike zero stars, which add no change at all. The
    // payment is there as soon as the click is raised.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].diff, 0) << "a zero gem change still carries the placement";
    EXPECT_EQ(changes[1].diff, 3);
    Seconds(2.0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], (Output{0, 3, false}));
}

TEST_F(ResultScreenTest, StarsFollowTheLevelSizeAndAnUnknownGiftViewIsRefused) {
    ResultScreen& screen = Open(10, 0);
    for (int i = 0; i < 5; ++i) {
        const auto* star = screen.GetSceneObject().Find("Stars/Star" + std::to_string(i));
        ASSERT_NE(star, nullptr);
        // Five star objects exist in the scene, and the level size of 3 leaves the first three
        // active.
        EXPECT_EQ(star->ActiveSelf(), i < 3) << i;
    }
    EXPECT_THROW(screen.GetGiftController(static_cast<GiftViewType>(7)), engine::NotSupportedError);
}

TEST_F(ResultScreenTest, OnlyTheShownOfferIsReportedAndOnlyOnce) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("result-sdk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "pelora");
    // The settings file is in place before the library starts.
    std::ofstream(folder / "pelora" / "settings.json") << "{}";
    pelora::PeloraConfiguration configuration;
    configuration.dataFolder = folder;
    pelora::Pelora::Start(configuration);
    Open(40, 0);
    Seconds(1.0);
    std::vector<std::string> offers;
    std::ifstream events(folder / "pelora" / "events.jsonl");
    // The event log holds one JSON object per line; other kinds of event are skipped.
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "rewarded_offer") {
            offers.push_back(event["placement"]);
        }
    }
    // Removed before the expectation, so the folder goes even when the check fails.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(offers, std::vector<std::string>{"ad_rewarded_gems_x3"})
        << "reported once, when it shows, and never for the hidden gift offer";
}

/// The vertical pixel span of the rectangle named `name` under the screen, and whether it lies across the screen.
struct Span {
    float bottom, top;
    bool insideWidth;
};

// Corner 0 is the bottom left, 1 the top left and 2 the top right, so three corners give all four
// edges.
Span SpanOf(ResultScreen& screen, const char* name, int width) {
    const auto* rect = screen.GetSceneObject().Find(name)->GetComponent<engine::RectTransform>();
    const auto corners = rect->WorldCorners();
    return {corners[0].y, corners[1].y, corners[0].x >= 0.0f && corners[2].x <= static_cast<float>(width)};
}

// The HUD's counters hang from the top of the screen, scaled to its width: their bottom lies this far below the top
// of a 1080-unit wide layout.
constexpr float CountersBottomUnits = 155.0f;
constexpr float HudReferenceWidth = 1080.0f;

class ResultScreenLayoutTest : public ResultScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// On a phone, a tall phone and a tablet the screen's parts stack from top to bottom without overlapping, inside the
// screen, the caption below the HUD's counters.
TEST_P(ResultScreenLayoutTest, ItsPartsStackInsideTheScreenBelowTheHudCounters) {
    const auto [width, height] = GetParam();
    // Set before the screen opens, so that it is laid out for this size.
    engine::Screen::SetSize(width, height);
    ResultScreen& screen = Open(40, 2);
    // Past the three seconds the close button waits, since that button is measured too.
    Seconds(3.8);
    // The highest point the next part may reach. For 540 x 960 it starts at 960 - 77.5 = 882.5,
    // and y grows upwards.
    float above = static_cast<float>(height) - CountersBottomUnits * static_cast<float>(width) / HudReferenceWidth;
    for (const char* part : {"Caption", "PhotoBorder", "Stars", "RewardControl", "CloseButton"}) {
        SCOPED_TRACE(part);
        const Span span = SpanOf(screen, part, width);
        EXPECT_TRUE(span.insideWidth);
        // Half a pixel of overlap is allowed for rounding.
        EXPECT_LE(span.top, above + 0.5f);
        EXPECT_GT(span.top, span.bottom);
        // Each part's bottom becomes the limit for the next, so the names must be listed from top
        // to bottom.
        above = span.bottom;
    }
    EXPECT_GE(above, 0.0f) << "the last part leaves the screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultScreenLayoutTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{768, 1024}),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // hence 540x960 with a plain x.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(ResultScreenTest, DrawsInTheGamesLook) {
    OpenWindow();
    Open(40, 2);
    // Long enough for the close button to be in the picture.
    Seconds(3.8);
    EXPECT_TRUE(std::filesystem::exists(Shot("result-screen")));
}

} // namespace
} // namespace stowly
