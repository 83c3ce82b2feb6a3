/*
 * Checks how drag handlers are called and cancelled, how a pause ends a running drag, and how a
 * pull joint draws an object towards itself. The drag tests call the handle methods directly with
 * hand-made pointer data, so no canvas or input is involved. The joint test places objects, runs
 * frames and reads the positions.
 */
#include <gtest/gtest.h>

#include "engine/canvas/ExecuteEvents.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "game/kit/Draggable.h"
#include "game/kit/DraggableMobile.h"
#include "game/kit/PullJoint.h"
#include "tests/game/kit/KitFixture.h"

namespace stowly {
namespace {

class DragAndPullTest : public testing::KitTest {};

TEST_F(DragAndPullTest, EveryHandlerRunsAndAnyTrueMarksTheEventCancelled) {
    Draggable& draggable = Object("Drag").AddComponent<Draggable>();
    engine::PointerEventData data;
    draggable.HandleDrag(data);
    EXPECT_FALSE(draggable.IsDraggedCancelled) << "no handler";

    std::vector<int> calls;
    // Only the addresses matter: each serves as the key under which a handler is added and later
    // removed, so the two variables must be distinct.
    const int first = 0;
    const int second = 0;
    draggable.Dragged.Add(
        [&](engine::PointerEventData&) {
            calls.push_back(1);
            return true;
        },
        &first);
    draggable.Dragged.Add(
        [&](engine::PointerEventData&) {
            calls.push_back(2);
            return false;
        },
        &second);
    draggable.HandleDrag(data);
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "the second runs after the first answered true";
    EXPECT_TRUE(draggable.IsDraggedCancelled);

    draggable.Dragged.Remove(&first);
    calls.clear();
    // The flag is worked out anew for each drag. With the handler that answered true removed, only
    // false is left, and the earlier cancellation doesn't stick.
    draggable.HandleDrag(data);
    EXPECT_EQ(calls, std::vector<int>{2}) << "a removed handler is not called any more";
    EXPECT_FALSE(draggable.IsDraggedCancelled);
    EXPECT_FALSE(draggable.IsDragBeganCancelled);
}

TEST_F(DragAndPullTest, APauseEndsTheRunningDragForEveryEndHandlerOfTheObject) {
    engine::SceneObject& object = Object("Drag");
    DraggableMobile& mobile = object.AddComponent<DraggableMobile>();
    Draggable& draggable = object.AddComponent<Draggable>();
    int ended = 0;
    draggable.DragEnded.Add([&](engine::PointerEventData& data) {
        ++ended;
        EXPECT_EQ(data.pointerId, 3);
        return false;
    });
    engine::PointerEventData data;
    data.pointerId = 3;
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(ended, 0) << "no drag, nothing to end";

    // The drag starts on the mobile component, yet the handler sits on the Draggable beside it.
    // The pause has to pass on the event data of that start, which is why the handler expects
    // pointer 3.
    mobile.HandleBeginDrag(data);
    EXPECT_TRUE(mobile.IsDragging());
    engine::Application::SetPaused(true);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(mobile.IsDragging());
    // The pause belongs to the whole application, so it is lifted again for the tests that follow.
    engine::Application::SetPaused(false);
}

TEST_F(DragAndPullTest, APullJointClosesItsFractionOfTheGapEachFrame) {
    engine::SceneObject& target = Object("Target", {0, 0, 0});
    engine::SceneObject& pulled = Object("Pulled", {10, 0, 0});
    PullJoint& joint = target.AddComponent<PullJoint>();
    joint.SetPulledObject(&pulled.GetTransform());
    joint.SetSpeed(0.5f);
    // Speed 0.5 closes half of the gap of 10 and leaves the object at 5.
    Frame();
    EXPECT_NEAR(pulled.GetTransform().Position().x, 5.0f, 1e-4f);

    // A gap of 0.005 is under the limit of 0.01; otherwise this frame would halve it to 0.0025.
    pulled.GetTransform().SetPosition({0.005f, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(pulled.GetTransform().Position().x, 0.005f) << "closer than a hundredth it stays";

    joint.SetSpeed(5);
    EXPECT_FLOAT_EQ(joint.Speed(), PullJoint::MaxSpeed);
    joint.SetSpeed(0);
    EXPECT_FLOAT_EQ(joint.Speed(), PullJoint::MinSpeed);
    joint.SetSpeed(5);
    pulled.GetTransform().SetPosition({3, 4, 0});
    Frame();
    EXPECT_NEAR(pulled.GetTransform().Position().Magnitude(), 0.0f, 1e-5f) << "speed 1 snaps in one frame";

    pulled.GetTransform().SetPosition({7, 0, 0});
    // Sync moves the object without a frame, still at the full speed set above.
    joint.Sync();
    EXPECT_NEAR(pulled.GetTransform().Position().x, 0.0f, 1e-6f);
}

} // namespace
} // namespace stowly
