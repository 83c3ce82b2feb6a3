/*
 * Checks three small interface effects: the random choice of an animation state, a fitter that
 * scales a rectangle to its parent's width, and a button that shrinks while held. The first is a
 * plain function call; the other two live on a canvas and show their result in the local scale
 * after some frames.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/effects/RandomAnimationStateSelector.h"
#include "game/effects/UIScaleFitter.h"
#include "game/effects/UniformScalableButton.h"
#include "tests/ui/InterfaceFixture.h"

namespace stowly {
namespace {

class UiEffectsTest : public quillora::ui::testing::UiFixture {
protected:
    /// A rectangle of `width` by 100 under `parent`, anchored at a point.
    engine::RectTransform& Rect(engine::SceneObject& parent, float width) {
        engine::SceneObject& object = scene->CreateObject("Rect");
        object.SetParent(&parent, false);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({width, 100.0f});
        return rect;
    }
};

TEST(RandomAnimationStateSelectorTest, DrawsFromMinToMaxInclusiveAndKeepsASingleValue) {
    // The last argument is the value to avoid. With a range of one value no other can be drawn, so
    // the number of redraws has to be limited or this call would not return.
    EXPECT_EQ(RandomAnimationStateSelector::GetRandomIndex(1, 1, 1), 1) << "four equal draws, then it keeps 1";
    std::set<int> seen;
    // The value to avoid, -1, lies outside the range, so 1, 2 and 3 are all open. Missing one of
    // them in 200 draws is practically impossible.
    for (int i = 0; i < 200; ++i) {
        seen.insert(RandomAnimationStateSelector::GetRandomIndex(1, 3, -1));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(UiEffectsTest, TheFitterScalesToItsParentsWidthAndToOneWhenItHasNoWidth) {
    engine::RectTransform& parent = Rect(*canvasObject, 800.0f);
    engine::RectTransform& own = Rect(parent.GetSceneObject(), 200.0f);
    own.GetSceneObject().AddComponent<UIScaleFitter>();
    Frame();
    // Parent width over own width: 800 / 200 = 4, and 400 / 200 = 2 after the change.
    EXPECT_FLOAT_EQ(own.GetTransform().LocalScale().x, 4.0f);
    parent.SetSizeDelta({400.0f, 100.0f});
    Frame(2);
    EXPECT_FLOAT_EQ(own.GetTransform().LocalScale().x, 2.0f) << "a changed width is fitted again";
    // A width of 0 cannot be divided by, so the scale goes back to 1 instead of keeping the
    // earlier 2.
    own.SetSizeDelta({0.0f, 100.0f});
    Frame(2);
    EXPECT_FLOAT_EQ(own.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UiEffectsTest, TheScalableButtonShrinksWhilePressedAndIgnoresPressesWhenNotInteractable) {
    engine::RectTransform& rect = Rect(*canvasObject, 200.0f);
    rect.GetSceneObject().AddComponent<engine::Image>();
    auto& button = rect.GetSceneObject().AddComponent<UniformScalableButton>();
    int presses = 0;
    // The handler refers to a local counter, and the button sends its presses within this test,
    // while that counter exists.
    button.PressedDown.SubscribeFor(button.GetLifetime(), [&presses](engine::PointerEventData&) { ++presses; });
    engine::PointerEventData data;
    button.HandlePointerDown(data);
    // The scale moves over time, so 0.2 s pass before the held size of 0.9 is compared.
    Seconds(0.2);
    EXPECT_NEAR(rect.GetTransform().LocalScale().x, 0.9f, 1e-4f);
    EXPECT_EQ(presses, 1);
    button.HandlePointerUp(data);
    Seconds(0.2);
    EXPECT_NEAR(rect.GetTransform().LocalScale().x, 1.0f, 1e-4f);

    // Switching the button off must stop both the shrinking and the event, so the count stays at
    // 1.
    button.SetInteractable(false);
    button.HandlePointerDown(data);
    Seconds(0.2);
    EXPECT_NEAR(rect.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(presses, 1) << "the press is not passed on";
}

} // namespace
} // namespace stowly
