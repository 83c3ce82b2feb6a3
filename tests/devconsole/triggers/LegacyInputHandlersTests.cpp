/*
 * Drives the hot key and three-finger handlers with injected keys and touches and watches whether
 * a stand-alone console opens or closes. Each handler is a component on the canvas object, bound
 * to the console by the test. Injected input is followed by frames, in which the handlers react to
 * it.
 */
#include <gtest/gtest.h>

#include "devconsole/IDevConsole.h"
#include "devconsole/triggers/HotKeyLegacyInputHandler.h"
#include "devconsole/triggers/ThreeFingersTapLegacyInputHandler.h"
#include "engine/input/InputDevices.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace vantor::devconsole {
namespace {

using engine::InputDevices;
using engine::TouchAction;

class CountingConsole final : public IDevConsole {
public:
    bool IsOpen() const override { return open; }
    void Open() override { open = true; }
    void Close() override { open = false; }
    bool open = false;
};

using LegacyInputHandlersTest = engine::testing::CanvasFixture;

TEST_F(LegacyInputHandlersTest, HotKeyTogglesOncePerPressAndOnlyWithItsModifiers) {
    CountingConsole console;
    canvasObject->AddComponent<HotKeyLegacyInputHandler>().BindToDevConsole(console, "d", KeyModifiers::Ctrl);
    InputDevices::InjectKey("d", true);
    Frame(3);
    EXPECT_FALSE(console.open); // no ctrl held
    InputDevices::InjectKey("d", false);
    // Ctrl is not released again in this test, so both later presses of "d" count as ctrl with
    // "d".
    InputDevices::InjectKey("ctrl", true);
    Frame();
    InputDevices::InjectKey("d", true);
    Frame(3);
    EXPECT_TRUE(console.open);
    InputDevices::InjectKey("d", false);
    // The release gets a frame of its own, so that the next press is seen as a new one.
    Frame();
    InputDevices::InjectKey("d", true);
    Frame();
    EXPECT_FALSE(console.open);
}

TEST_F(LegacyInputHandlersTest, ThirdFingerTogglesOnceUntilFewerFingersAreDown) {
    CountingConsole console;
    canvasObject->AddComponent<ThreeFingersTapLegacyInputHandler>().BindToDevConsole(console);
    for (int finger = 0; finger < 3; ++finger) {
        InputDevices::InjectTouch(finger, TouchAction::Down, 100.0f + 100.0f * finger, 500.0f);
    }
    Frame(3);
    EXPECT_TRUE(console.open);
    // Fingers 0 and 1 stay down; lifting and landing finger 2 again is enough for the second
    // toggle.
    InputDevices::InjectTouch(2, TouchAction::Up, 300.0f, 500.0f);
    Frame(2); // a lifted finger still counts in the frame it ends
    InputDevices::InjectTouch(2, TouchAction::Down, 300.0f, 500.0f);
    Frame(3);
    EXPECT_FALSE(console.open);
}

} // namespace
} // namespace vantor::devconsole
