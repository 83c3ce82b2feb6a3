/*
 * Feeds pointers to the drag and scale gesture and checks which events it raises, in which order
 * and with what values. Most tests call the pointer methods directly, where the events arrive
 * during the call and no frame is needed. The last one goes through injected touches, which the
 * gesture sees when a frame runs. The recorder set up in the fixture notes each event's name and
 * keeps the focus and scale of the latest one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/PointerEventData.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/input/DragAndScaleGesture.h"

namespace stowly {
namespace {

constexpr double Frame = 1.0 / 60.0;

class DragAndScaleGestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRuntime::Install();
        scene = &engine::Scenes::Create("Gesture");
        engine::Scenes::SetActive(*scene);
        gesture = &scene->CreateObject("Area").AddComponent<DragAndScaleGesture>();
        // Makes one handler per event that differs only in the name it logs. The names are string
        // literals, so keeping the bare pointer is fine.
        const auto record = [this](const char* name) {
            return [this, name](const IDragAndScaleEventArgs& args) {
                events.push_back(name);
                lastFocus = args.FocusPoint();
                lastScale = args.Scale();
            };
        };
        gesture->FocusPointChanged.Subscribe(*gesture, record("focus"));
        gesture->BeginDrag.Subscribe(*gesture, record("beginDrag"));
        gesture->Drag.Subscribe(*gesture, record("drag"));
        gesture->EndDrag.Subscribe(*gesture, record("endDrag"));
        gesture->BeginScale.Subscribe(*gesture, record("beginScale"));
        gesture->ScaleChanged.Subscribe(*gesture, record("scale"));
        gesture->EndScale.Subscribe(*gesture, record("endScale"));
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }

    engine::Scene* scene = nullptr;
    DragAndScaleGesture* gesture = nullptr;
    std::vector<std::string> events;
    // Overwritten by each recorded event, so a check right after a call sees the values of the
    // last event that call raised.
    engine::Vector2 lastFocus;
    float lastScale = 0.0f;
    int completedFrames = 0;
};

// The first finger gives a focus, and its move begins the drag. The second gives a new focus and
// begins the scale. Lifting one finger ends the scale before the focus moves to the other, and
// lifting the last ends the drag.
TEST_F(DragAndScaleGestureTest, ATwoFingerGestureRaisesItsEventsInOrder) {
    gesture->AddPointer(1, {100, 100});
    gesture->UpdatePointer(1, {110, 100});
    gesture->AddPointer(2, {310, 100});
    // Midway between x = 110 and x = 310.
    EXPECT_EQ(lastFocus, engine::Vector2(210, 100));
    gesture->UpdatePointer(2, {410, 100});
    // The fingers were 200 apart when the scale began and are now 300 apart: 300 / 200 = 1.5.
    EXPECT_FLOAT_EQ(lastScale, 1.5f); // the drag follows the scale and carries it
    gesture->RemovePointer(2);
    EXPECT_EQ(lastFocus, engine::Vector2(110, 100));
    EXPECT_TRUE(gesture->IsPerformed());
    gesture->RemovePointer(1);
    // With no finger left, the end of the drag still reports the last known focus.
    EXPECT_EQ(lastFocus, engine::Vector2(110, 100));
    EXPECT_FALSE(gesture->IsPerformed());

    EXPECT_EQ(events, (std::vector<std::string>{"focus", "beginDrag", "drag", "focus", "beginScale", "scale", "drag",
                                                "endScale", "focus", "endDrag"}));
}

TEST_F(DragAndScaleGestureTest, APinchFromCloseFingersCountsFromTheMinimumDistance) {
    gesture->AddPointer(1, {0, 0});
    gesture->AddPointer(2, {50, 0});
    // The fingers are 50 apart, less than the minimum, so the minimum is taken as the starting
    // distance.
    EXPECT_FLOAT_EQ(gesture->GetZoomDistance(), DragAndScaleGesture::MinZoomDistance);
    float scale = 0.0f;
    gesture->ScaleChanged.Subscribe(*gesture, [&scale](const IDragAndScaleEventArgs& args) { scale = args.Scale(); });
    gesture->UpdatePointer(2, {200, 0});
    // The starting distance counts as 100, so 200 gives a scale of 2. Measured from the real 50 it
    // would have jumped to 4.
    EXPECT_FLOAT_EQ(scale, 2.0f);
    gesture->UpdatePointer(2, {20, 0});
    // A distance of 20 is raised to the minimum as well, so the scale goes back to 1 and no lower.
    EXPECT_FLOAT_EQ(scale, 1.0f);
}

TEST_F(DragAndScaleGestureTest, DisablingDuringAPinchEndsScaleThenDragAndKeepsItPerformed) {
    gesture->AddPointer(1, {0, 0});
    gesture->AddPointer(2, {300, 0});
    // Drops the events of the two presses, so that the list below holds just what disabling
    // raises.
    events.clear();
    gesture->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"endScale", "endDrag"}));
    // Both end events carry the focus from before the fingers were forgotten: (0 + 300) / 2 = 150.
    EXPECT_EQ(lastFocus, engine::Vector2(150, 0));
    EXPECT_TRUE(gesture->IsPerformed());
    EXPECT_FALSE(gesture->ContainsPointer(1));

    // While disabled, presses are ignored.
    engine::PointerEventData data;
    data.pointerId = 0;
    gesture->HandlePointerDown(data);
    EXPECT_FALSE(gesture->ContainsPointer(0));
}

TEST_F(DragAndScaleGestureTest, AThirdFingerAndUnknownIdsAreIgnored) {
    gesture->AddPointer(1, {0, 0});
    gesture->AddPointer(2, {300, 0});
    gesture->AddPointer(3, {600, 0});
    gesture->AddPointer(1, {900, 0});
    EXPECT_FALSE(gesture->ContainsPointer(3));
    // Adding id 1 again does not move that finger. Had it moved to 900, the focus would be 600.
    EXPECT_EQ(gesture->CalculateFocusPoint(false), engine::Vector2(150, 0));
    EXPECT_FALSE(gesture->UpdatePointer(7, {1, 1}));
    EXPECT_FALSE(gesture->RemovePointer(7));
}

TEST_F(DragAndScaleGestureTest, PointersAreANewListOfTheTrackedFingersInTheOrderAdded) {
    gesture->AddPointer(DragAndScaleGesture::SimulatedPointerId, {5, 5});
    gesture->AddPointer(0, {9, 9});
    std::vector<std::shared_ptr<const IGesturePointer>> first;
    std::vector<std::shared_ptr<const IGesturePointer>> second;
    gesture->FocusPointChanged.Subscribe(*gesture, [&](const IDragAndScaleEventArgs& args) {
        first = args.Pointers();
        second = args.Pointers();
    });
    gesture->UpdatePointer(0, {10, 10});
    // The handler was subscribed after both presses and a move raises no focus event, so the lists
    // are filled by this removal and hold the one finger left.
    gesture->RemovePointer(0);
    ASSERT_EQ(first.size(), 1u);
    // Compares the shared pointers themselves: two calls give separate lists that refer to the
    // same pointer object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0]->Id(), DragAndScaleGesture::SimulatedPointerId);
    EXPECT_TRUE(gesture->HasSimulatedPointer());
}

TEST_F(DragAndScaleGestureTest, AClickIsRaisedOnlyWithoutADragAlsoWhileDisabled) {
    int clicks = 0;
    gesture->Click.Subscribe(*gesture, [&clicks](const engine::PointerEventData&) { ++clicks; });
    gesture->SetEnabled(false);
    engine::PointerEventData data;
    gesture->HandlePointerClick(data);
    data.dragging = true;
    gesture->HandlePointerClick(data);
    // The gesture is disabled for both clicks, and the one marked as a drag is not passed on.
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragAndScaleGestureTest, ASecondFingerComesFromTheTouchesAndALostReleaseIsDroppedWhenItsTouchEnds) {
    // The input devices are shared between tests, so touches left by an earlier one must go before
    // this one injects its own.
    engine::InputDevices::Reset();
    engine::InputSystem::Install();
    engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, 100, 100);
    engine::FrameLoop::RunFrame(Frame, false);
    // The interface's press of the first finger.
    gesture->AddPointer(0, {100, 100});
    engine::InputDevices::InjectTouch(1, engine::TouchAction::Down, 400, 100);
    engine::FrameLoop::RunFrame(Frame, false);
    // The test never added pointer 1: the gesture picked it up from the touches while it was
    // tracking the first finger.
    ASSERT_TRUE(gesture->ContainsPointer(1));
    EXPECT_FLOAT_EQ(gesture->GetZoomDistance(), 300.0f);

    // Subscribed only now, so the count covers just the frame in which the first finger lifts.
    gesture->CompleteGestureFrame.Subscribe(*gesture, [this] { ++completedFrames; });
    // The first finger lifts without the interface telling the gesture.
    engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, 100, 100);
    engine::FrameLoop::RunFrame(Frame, false);
    EXPECT_FALSE(gesture->ContainsPointer(0));
    EXPECT_TRUE(gesture->ContainsPointer(1));
    EXPECT_EQ(completedFrames, 1);
    // Dropping the lifted finger moves the focus to the remaining one, and that is the last event
    // raised.
    EXPECT_EQ(events.back(), "focus");
}

} // namespace
} // namespace stowly
