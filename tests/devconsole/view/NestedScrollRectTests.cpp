/*
 * Checks how a NestedScrollRect shares drags with the scroll view around it. The fixture puts a
 * list that scrolls up and down inside a strip that scrolls sideways; Drag then moves one finger
 * over the list in steps, with a frame after each. Where a drag went is read from the anchored
 * positions of the two contents, which keep their values between drags.
 */
#include <gtest/gtest.h>

#include "devconsole/view/NestedScrollRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollRect.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace vantor::devconsole {
namespace {

using engine::InputDevices;
using engine::RectTransform;
using engine::TouchAction;
using engine::Vector2;

// A vertical list inside a sideways strip, as a console page lies in the dashboard.
class NestedScrollRectTest : public engine::testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        engine::Image& strip = AddImage(*canvasObject, "Strip", {540, 960}, {600, 600});
        outer = &strip.GetSceneObject().AddComponent<engine::ScrollRect>();
        outer->SetVertical(false);
        // Without inertia the content stops with the finger, so its position can be compared
        // exactly after later frames.
        outer->SetInertia(false);
        outerContent = &AddRect(strip.GetSceneObject(), "Pages", {0, 0}, {0, 1}, {}, {1800, 0});
        // With the pivot on the left edge, the content starts at x = 0 and a drag to the left
        // makes x negative.
        outerContent->SetPivot({0.0f, 0.5f});
        outer->SetContent(outerContent);
        engine::Image& page = AddImage(outerContent->GetSceneObject(), "Page", {300, 300}, {600, 600});
        inner = &page.GetSceneObject().AddComponent<NestedScrollRect>();
        inner->SetHorizontal(false);
        inner->SetInertia(false);
        innerContent = &AddRect(page.GetSceneObject(), "Rows", {0, 1}, {1, 1}, {}, {0, 1800});
        // The pivot at the top does the same for the list: it starts at y = 0, and an upward drag
        // makes y positive.
        innerContent->SetPivot({0.5f, 1.0f});
        inner->SetContent(innerContent);
        Frame();
    }

    static void Drag(Vector2 from, Vector2 to) {
        constexpr int Steps = 4;
        InputDevices::InjectTouch(0, TouchAction::Down, from.x, from.y);
        Frame();
        for (int i = 1; i <= Steps; ++i) {
            // Starts at i = 1 because the finger is already down at the start. From x = 700 to 400
            // the steps are 625, 550, 475 and 400.
            const Vector2 at = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(Steps));
            InputDevices::InjectTouch(0, TouchAction::Move, at.x, at.y);
            Frame();
        }
        InputDevices::InjectTouch(0, TouchAction::Up, to.x, to.y);
        Frame();
    }

    engine::ScrollRect* outer = nullptr;
    RectTransform* outerContent = nullptr;
    NestedScrollRect* inner = nullptr;
    RectTransform* innerContent = nullptr;
};

TEST_F(NestedScrollRectTest, SidewaysDragGoesToTheOuterViewAndUprightDragStaysInside) {
    int begun = 0;
    int ended = 0;
    inner->BeginDrag.Subscribe(*inner, [&](engine::PointerEventData&) { ++begun; });
    inner->EndDrag.Subscribe(*inner, [&](engine::PointerEventData&) { ++ended; });

    Drag({700, 960}, {400, 960});
    EXPECT_LT(outerContent->AnchoredPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(innerContent->AnchoredPosition().y, 0.0f);
    // The state of passing a drag on ends with that drag, so the next one is free to go the other
    // way.
    EXPECT_FALSE(inner->Retranslated());

    const float outerX = outerContent->AnchoredPosition().x;
    Drag({540, 800}, {540, 1100});
    EXPECT_GT(innerContent->AnchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(outerContent->AnchoredPosition().x, outerX);
    // The inner view raises both events for each drag, also for the sideways one that moved the
    // outer view.
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(inner->IsNestedDragging());
}

} // namespace
} // namespace vantor::devconsole
