/*
 * Feeds messages through the engine log into a console page and checks its rows, counters,
 * filters, autoscroll and overlay badges. A logged message first waits in the fixture's
 * LogRecordsCache, and a frame lets the page take waiting records and turn them into rows, so the
 * tests log, run frames and then look. SetUp makes the cache current before the page exists,
 * places the page on the canvas and then runs the initialisation actions that the designer
 * collected.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "../widgets/ConsoleWidgetFixture.h"
#include "devconsole/ConsoleUtils.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/log/EngineLogConsolePage.h"
#include "devconsole/log/EngineLogOverlay.h"
#include "devconsole/log/LogRecordView.h"
#include "devconsole/log/LogRecordsCache.h"
#include "devconsole/log/OverlayCounter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

// A console without dashboard or overlay layer: the page keeps its own overlay and toolbar switch.
class BareDesigner final : public IDevConsoleDesigner {
public:
    IConsoleDashboardDesigner* Dashboard() override { return nullptr; }
    IConsoleOverlayDesigner* Overlay() override { return nullptr; }
    void AddPage(IConsolePage&) override {}
    // Kept for later instead of run at once: SetUp calls the actions after the page has its place
    // and the routines executor is set.
    void AddInitializeAction(InitializeAction action) override { actions.push_back(std::move(action)); }
    std::vector<InitializeAction> actions;
};

class EngineLogConsolePageTest : public testing::ConsoleWidgetFixture {
protected:
    void SetUp() override {
        ConsoleWidgetFixture::SetUp();
        ASSERT_TRUE(cache.TrySetAsCurrent());
        // Holds a reference during set-up, because a cache whose count falls to 0 stops being
        // current and drops its records. After the matching DecReference, capture rests on the
        // references still held elsewhere.
        cache.IncReference();
        page = &EngineLogConsolePage::AddEngineLogPage(designer);
        Place(page->GetRectTransform(), {540, 960}, {1080, 1550});
        ConsoleUtils::SetRoutinesExecutor(page);
        for (auto& action : designer.actions) {
            action(designer);
        }
        cache.DecReference();
    }

    LogRecordsCache cache;
    BareDesigner designer;
    EngineLogConsolePage* page = nullptr;
};

TEST_F(EngineLogConsolePageTest, ThreeHundredErrorsKeepTheLatest256RowsAndCountAll) {
    for (int i = 0; i < 300; ++i) {
        engine::Log::Error("failure {}", i);
    }
    Frame();
    // One frame takes 256 of the 300 waiting records. The other 44 follow in the next frame, when
    // the counter reaches 300 while the row count stays at its limit.
    EXPECT_EQ(page->RowCount(), EngineLogConsolePage::Capacity);
    EXPECT_EQ(page->ErrorsCount(), 256);
    Frame();
    EXPECT_EQ(page->RowCount(), EngineLogConsolePage::Capacity);
    EXPECT_EQ(page->ErrorsCount(), 300);
    // The oldest rows were reused for the last records, in order.
    EXPECT_EQ(page->Row(0)->Record().Message, "failure 44");
    // 300 - 256 = 44 records have lost their rows, so the rows run from number 44 to number 299.
    EXPECT_EQ(page->Row(255)->Record().Message, "failure 299");
    EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(EngineLogConsolePageTest, ShortRowsSpanTheVisibleListAndLongOnesStayAsWideAsTheirText) {
    engine::Log::Error("short");
    engine::Log::Error("{}", std::string(400, 'w'));
    Frame(2);
    const engine::SceneObject* scroll = page->GetSceneObject().Find("Scroll");
    ASSERT_NE(scroll, nullptr);
    const float visible = scroll->GetComponent<engine::RectTransform>()->GetRect().width;
    ASSERT_GT(visible, 100.0f);
    const float shortWidth = page->Row(0)->GetRectTransform().GetRect().width;
    EXPECT_GT(shortWidth, visible - 40.0f) << "a short message fills the list's width";
    EXPECT_LE(shortWidth, visible) << "and reaches no further";
    EXPECT_GT(page->Row(1)->GetRectTransform().GetRect().width, visible * 2) << "a long one scrolls sideways";
}

TEST_F(EngineLogConsolePageTest, AutoscrollFollowsGrowingContentUntilATouchOnTheList) {
    engine::SceneObject* scroll = page->GetSceneObject().Find("Scroll");
    ASSERT_NE(scroll, nullptr);
    const auto& content = *scroll->Find("Content")->GetComponent<engine::RectTransform>();
    const float viewportHeight = scroll->GetComponent<engine::RectTransform>()->GetRect().height;
    for (int i = 0; i < 60; ++i) {
        engine::Log::Error("failure {}", i);
    }
    Frame(3);
    ASSERT_GT(content.GetRect().height, viewportHeight);
    // Scrolled to the end, the content is shifted by the height that the viewport cannot show:
    // content of 2000 over a viewport of 1500 would give 500.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, content.GetRect().height - viewportHeight);

    const std::array<engine::Vector3, 4> corners = scroll->GetComponent<engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the list.
    const float x = (corners[0].x + corners[2].x) / 2.0f;
    const float y = (corners[0].y + corners[2].y) / 2.0f;
    engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, x, y);
    Frame();
    EXPECT_EQ(page->Autoscroll(), EngineLogConsolePage::AutoscrollMode::DisabledByScroll);
    engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, x, y);
    Frame();
    const float held = content.AnchoredPosition().y;
    // Adds a row after the finger is up: lifting it does not bring autoscroll back, so the
    // position must stay as it was.
    engine::Log::Error("one more");
    Frame(2);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, held);
}

TEST_F(EngineLogConsolePageTest, FilteredKindsAreCountedAndShownInPlaceWhenSwitchedOn) {
    engine::Log::Warning("careful");
    engine::Log::Error("broken");
    engine::Log::Info("fine");
    Frame();
    ASSERT_EQ(page->RowCount(), 3);
    EXPECT_EQ(page->WarningsCount(), 1);
    EXPECT_EQ(page->InfoCount(), 1);
    // Warnings and info start out hidden, yet they have rows and are counted. The switch below
    // acts on the existing rows without another frame.
    EXPECT_FALSE(page->Row(0)->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(page->Row(1)->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(page->Row(2)->GetSceneObject().ActiveSelf());

    page->SetShowWarnings(true);
    EXPECT_TRUE(page->Row(0)->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(page->Row(2)->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(page->ShowErrors());
    EXPECT_FALSE(page->ShowInfo());
}

TEST_F(EngineLogConsolePageTest, ClearDropsWaitingRecordsRowsCountsAndBadges) {
    engine::Log::Error("shown");
    Frame();
    ASSERT_TRUE(page->Overlay()->ErrorsCounter()->ContentShown());
    // No frame runs between this line and Clear, so the record is still in the cache when it is
    // dropped. The frame at the end shows that it does not turn up later as a row.
    engine::Log::Error("still waiting");
    page->Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(page->ErrorsCount(), 0);
    EXPECT_FALSE(page->Overlay()->ErrorsCounter()->ContentShown());
    EXPECT_FALSE(page->Overlay()->ErrorsCounter()->IndicatorShown());
    Frame();
    EXPECT_EQ(page->RowCount(), 0);
}

TEST_F(EngineLogConsolePageTest, ErrorBadgeSlidesInAndAwayWhileTheMarkStays) {
    engine::Log::Error("once");
    Frame();
    OverlayCounter& errors = *page->Overlay()->ErrorsCounter();
    EXPECT_TRUE(errors.ContentShown());
    EXPECT_TRUE(errors.IndicatorShown());
    // 180 frames are three seconds, enough for the badge content to go while the indicator stays
    // on.
    Frame(60 * 3);
    EXPECT_FALSE(errors.ContentShown());
    EXPECT_TRUE(errors.IndicatorShown());
}

} // namespace
} // namespace vantor::devconsole
