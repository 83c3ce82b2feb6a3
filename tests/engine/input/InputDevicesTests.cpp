#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { InputSystem::Install(); }
    static void Frame() { FrameLoop::RunFrame(FrameSeconds, false); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
};

TEST_F(InputDevicesTest, TouchGoesThroughItsPhasesOverFrames) {
    InputDevices::InjectTouch(1, TouchAction::Down, 100, 200);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::None) << "an injection waits for the next frame";
    Frame();
    const Touch& touch = Input::GetTouch(1);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, Vector2(100, 200));
    EXPECT_EQ(Input::TouchCount(), 1);
    const int id = touch.id;

    Frame();
    EXPECT_EQ(touch.phase, TouchPhase::Stationary);
    InputDevices::InjectTouch(1, TouchAction::Move, 110, 190);
    InputDevices::InjectTouch(1, TouchAction::Move, 130, 180);
    Frame();
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_EQ(touch.delta, Vector2(30, -20));
    EXPECT_EQ(touch.startPosition, Vector2(100, 200));
    EXPECT_EQ(touch.id, id);

    InputDevices::InjectTouch(1, TouchAction::Up, 0, 0);
    Frame();
    EXPECT_EQ(touch.phase, TouchPhase::Ended);
    EXPECT_EQ(touch.position, Vector2(130, 180)) << "a finger is lifted where it is";
    Frame();
    EXPECT_EQ(touch.phase, TouchPhase::None);
    EXPECT_EQ(Input::TouchCount(), 0);

    InputDevices::InjectTouch(1, TouchAction::Down, 5, 5);
    Frame();
    EXPECT_NE(Input::GetTouch(1).id, id);
}

TEST_F(InputDevicesTest, PressAndReleaseInOneFrameAreSeenInTwo) {
    InputDevices::InjectTouch(0, TouchAction::Down, 10, 10);
    InputDevices::InjectTouch(0, TouchAction::Up, 10, 10);
    InputDevices::InjectKey("Space", true);
    InputDevices::InjectKey("space", false);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("SPACE"));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp("space"));
}

TEST_F(InputDevicesTest, MouseIsTheFirstFingerWhileNoFingerIsDown) {
    InputDevices::InjectMouseMove(50, 60);
    InputDevices::InjectMouseButton(MouseButton::Left, true);
    Frame();
    const Touch& first = Input::GetTouch(0);
    EXPECT_EQ(first.phase, TouchPhase::Began);
    EXPECT_TRUE(first.fromMouse);
    EXPECT_EQ(first.position, Vector2(50, 60));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    InputDevices::InjectMouseMove(70, 60);
    Frame();
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.delta, Vector2(20, 0));
    InputDevices::InjectMouseButton(MouseButton::Left, false);
    Frame();
    EXPECT_EQ(first.phase, TouchPhase::Ended);
    Frame();

    InputDevices::InjectTouch(2, TouchAction::Down, 300, 300);
    Frame();
    InputDevices::InjectMouseButton(MouseButton::Left, true);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::None) << "a real finger is down: the mouse is only a mouse";
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputDevicesTest, QuickTapsAtOneSpotCountUp) {
    const auto tap = [](float x) {
        InputDevices::InjectTouch(0, TouchAction::Down, x, 100);
        Frame();
        const int count = Input::GetTouch(0).tapCount;
        InputDevices::InjectTouch(0, TouchAction::Up, x, 100);
        Frames(2);
        return count;
    };
    EXPECT_EQ(tap(100), 1);
    EXPECT_EQ(tap(105), 2);
    EXPECT_EQ(tap(110), 3);
    EXPECT_EQ(tap(400), 1) << "far from the last tap";
    Frames(30); // half a second
    EXPECT_EQ(tap(400), 1) << "too late after the last tap";
}

TEST_F(InputDevicesTest, LosingFocusReleasesEverything) {
    InputDevices::InjectTouch(0, TouchAction::Down, 1, 1);
    InputDevices::InjectKey("ctrl", true);
    Frame();
    InputDevices::InjectReleaseAll();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp("ctrl"));
    EXPECT_FALSE(Input::GetKey("ctrl"));
}

TEST_F(InputDevicesTest, EscapeIsTheBackKeyForOneFrame) {
    InputDevices::InjectKey("escape", true);
    EXPECT_FALSE(Input::BackPressed());
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    Frame();
    EXPECT_FALSE(Input::BackPressed()) << "still held, but it went down in the frame before";
    InputDevices::InjectText("Grüße");
    Frame();
    EXPECT_EQ(Input::InputString(), "Grüße");
    Frame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputDevicesTest, FingersOutsideTheThreeAreIgnored) {
    InputDevices::InjectTouch(3, TouchAction::Down, 1, 1);
    InputDevices::InjectTouch(-1, TouchAction::Down, 1, 1);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::None);
}

} // namespace
} // namespace engine
