/*
 * Runs an FPS overlay on a test canvas and checks its rates, its press-and-hold background and the
 * settings it stores. NewOverlay creates the overlay, parents it, calls Init and runs one frame;
 * the tests then move time on by counted frames at 60 a second. SetUp opens a preferences store in
 * the fixture's temporary folder, and overlays made within one test share it, so the second
 * overlay can read what the first one wrote.
 */
#include <gtest/gtest.h>

#include "../widgets/ConsoleWidgetFixture.h"
#include "devconsole/ConsoleStateData.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/fps/FpsMeterOverlay.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

class BareDesigner final : public IDevConsoleDesigner {
public:
    IConsoleDashboardDesigner* Dashboard() override { return nullptr; }
    IConsoleOverlayDesigner* Overlay() override { return nullptr; }
    void AddPage(IConsolePage&) override {}
    void AddInitializeAction(InitializeAction action) override { action(*this); }
};

class FpsMeterOverlayTest : public testing::ConsoleWidgetFixture {
protected:
    static constexpr int FramesPerSecond = 60;

    void SetUp() override {
        ConsoleWidgetFixture::SetUp();
        engine::KeyValueStore::Install(engine::KeyValueStore::Open(_temp / "prefs.db"));
    }

    // A new overlay on the canvas, initialised as the console does and placed by its first frame.
    FpsMeterOverlay& NewOverlay() {
        FpsMeterOverlay& overlay = FpsMeterOverlay::Create();
        overlay.GetSceneObject().SetParent(canvasObject, false);
        overlay.Init(designer);
        Frame();
        return overlay;
    }

    engine::testing::TemporaryFolder _temp;
    BareDesigner designer;
};

TEST_F(FpsMeterOverlayTest, RatesShowAfterHalfASecondAndTheMeanAfterTwo) {
    FpsMeterOverlay& overlay = NewOverlay();
    EXPECT_EQ(overlay.PeakFps(), 0.0f);
    EXPECT_FALSE(overlay.IsMeanFpsAvailable());
    // 31 frames at 1/60 s are about 0.52 s, just past the half second; the 120 frames further down
    // then pass the two seconds that the mean needs.
    Frame(FramesPerSecond / 2 + 1);
    EXPECT_GT(overlay.PeakFps(), 0.0f);
    EXPECT_FALSE(overlay.IsMeanFpsAvailable());
    Frame(2 * FramesPerSecond);
    EXPECT_TRUE(overlay.IsMeanFpsAvailable());
    EXPECT_GT(overlay.MeanFps(), 0.0f);
}

TEST_F(FpsMeterOverlayTest, HoldingDarkensTheBackgroundUntilTwoSecondsAfterRelease) {
    FpsMeterOverlay& overlay = NewOverlay();
    const float normal = overlay.BackgroundAlpha();
    engine::PointerEventData data;
    overlay.HandlePointerDown(data);
    Frame(FramesPerSecond);
    EXPECT_FLOAT_EQ(overlay.BackgroundAlpha(), 0.7f);
    overlay.HandlePointerUp(data);
    // The product is taken first: 60 * 19 / 10 is 114 frames, or 1.9 s after release. The 72
    // frames below bring it to 3.1 s, well past the delay.
    Frame(FramesPerSecond * 19 / 10);
    EXPECT_FLOAT_EQ(overlay.BackgroundAlpha(), 0.7f);
    Frame(FramesPerSecond * 12 / 10);
    EXPECT_FLOAT_EQ(overlay.BackgroundAlpha(), normal);
}

TEST_F(FpsMeterOverlayTest, StoredVisibilityAndPlaceHoldAtTheNextStart) {
    FpsMeterOverlay& first = NewOverlay();
    EXPECT_TRUE(first.Visible());
    // Passing true as the last argument stores the value for later overlays; the SetVisible(true)
    // on the second overlay leaves it out.
    first.SetPosition({-200.0f, 300.0f}, true);
    first.SetVisible(false, true);
    EXPECT_FALSE(ConsoleStateData::GetBool(FpsMeterOverlay::OverlayVisibleKey, true));

    FpsMeterOverlay& second = NewOverlay();
    EXPECT_FALSE(second.Visible());
    EXPECT_FALSE(second.GetSceneObject().ActiveSelf());
    second.SetVisible(true);
    Frame();
    EXPECT_EQ(second.Position(), engine::Vector2(-200.0f, 300.0f));
}

} // namespace
} // namespace vantor::devconsole
