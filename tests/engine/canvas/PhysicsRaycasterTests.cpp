/*
 * Checks that taps reach a physics collider through a camera's PhysicsRaycaster and that the
 * interface takes precedence. The fixture places a camera ten units in front of a box at the
 * scene's default position, and the box counts its clicks. Tests tap the screen centre or a point
 * near the corner and compare the count.
 */
#include <gtest/gtest.h>

#include "engine/canvas/PhysicsRaycaster.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine::testing {
namespace {

class ClickCounter final : public Component, public IPointerClickHandler {
public:
    void HandlePointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

class PhysicsRaycasterTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        SceneObject& eye = scene->CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        eye.AddComponent<Camera>();
        eye.AddComponent<PhysicsRaycaster>();
        SceneObject& box = scene->CreateObject("Box");
        box.AddComponent<BoxCollider>();
        counter = &box.AddComponent<ClickCounter>();
    }

    ClickCounter* counter = nullptr;
};

TEST_F(PhysicsRaycasterTest, TapReachesTheColliderUnderIt) {
    Tap(540, 960);
    EXPECT_EQ(counter->clicks, 1);
    // This point is near a corner of the screen, far from the box in the middle, so the count must
    // stay at 1.
    Tap(60, 100);
    EXPECT_EQ(counter->clicks, 1) << "a tap beside the box reaches nothing";
}

TEST_F(PhysicsRaycasterTest, InterfaceOverTheColliderTakesTheTap) {
    // The panel has no click handler, yet it must keep the tap from the box behind it.
    AddImage(*canvasObject, "Panel", {540, 960}, {400, 400});
    Frame();
    Tap(540, 960);
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(PhysicsRaycasterTest, DisabledRaycasterLetsNothingThrough) {
    // The object and its camera stay active; switching off this one component is enough to cut off
    // the box.
    scene->Find("Camera")->GetComponent<PhysicsRaycaster>()->SetEnabled(false);
    Tap(540, 960);
    EXPECT_EQ(counter->clicks, 0);
}

} // namespace
} // namespace engine::testing
