/*
 * Checks that a short touch of a third finger toggles the bound console, while a long one, or one
 * made before binding, does not. ThirdFingerTouch plays the whole gesture through injected touches
 * and frames, and the tests read the console's open flag afterwards. The console keeps its state
 * from one gesture to the next, so the expected values depend on their order.
 */
#include <gtest/gtest.h>

#include "devconsole/IDevConsole.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/triggers/ThreeFingersTapTrigger.h"
#include "engine/input/InputDevices.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace vantor::devconsole {
namespace {

using engine::InputDevices;
using engine::TouchAction;

class ToggledConsole final : public IDevConsole {
public:
    bool IsOpen() const override { return open; }
    void Open() override { open = true; }
    void Close() override { open = false; }
    bool open = false;
};

class BareDesigner final : public IDevConsoleDesigner {
public:
    IConsoleDashboardDesigner* Dashboard() override { return nullptr; }
    IConsoleOverlayDesigner* Overlay() override { return nullptr; }
    void AddPage(IConsolePage&) override {}
    void AddInitializeAction(InitializeAction action) override { action(*this); }
};

class ThreeFingersTapTriggerTest : public engine::testing::CanvasFixture {
protected:
    /// Two fingers rest while the third lands, stays `heldFrames` frames and is lifted; then all are lifted.
    static void ThirdFingerTouch(int heldFrames) {
        InputDevices::InjectTouch(0, TouchAction::Down, 300, 900);
        InputDevices::InjectTouch(1, TouchAction::Down, 500, 900);
        // This frame lets the two resting fingers be seen before the third one lands.
        Frame();
        InputDevices::InjectTouch(2, TouchAction::Down, 700, 900);
        Frame(heldFrames);
        // The third finger is lifted first, and the three lifts fall before the same frame. They
        // are reported at 0, 0, away from where the fingers landed, and a short touch still counts
        // as a tap.
        for (int finger = 2; finger >= 0; --finger) {
            InputDevices::InjectTouch(finger, TouchAction::Up, 0, 0);
        }
        // Leaves a few frames without fingers, so that the next gesture starts afresh.
        Frame(3);
    }

    ToggledConsole console;
    BareDesigner designer;
};

TEST_F(ThreeFingersTapTriggerTest, ThirdFingerTapTogglesTheBoundConsoleAndAHoldDoesNot) {
    // A local of the test, so it is destroyed before the console and the designer, which are
    // members of the fixture.
    ThreeFingersTapTrigger trigger;
    ThirdFingerTouch(5);
    EXPECT_FALSE(console.open) << "not bound yet";

    trigger.BindToDevConsole(designer, console);
    ThirdFingerTouch(60);
    EXPECT_FALSE(console.open) << "a second's hold is no tap";
    ThirdFingerTouch(5);
    EXPECT_TRUE(console.open);
    ThirdFingerTouch(5);
    EXPECT_FALSE(console.open);
}

} // namespace
} // namespace vantor::devconsole
