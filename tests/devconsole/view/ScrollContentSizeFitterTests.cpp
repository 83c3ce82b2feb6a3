/*
 * Checks that the fitter sizes scroll content to its preferred size, with the viewport's size as
 * the lower limit once a viewport is set.
 */
#include <gtest/gtest.h>

#include "devconsole/view/ScrollContentSizeFitter.h"
#include "engine/canvas/LayoutElement.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace vantor::devconsole {
namespace {

using ScrollContentSizeFitterTest = engine::testing::CanvasFixture;

TEST_F(ScrollContentSizeFitterTest, ContentGrowsPastTheViewportButNeverShrinksBelowIt) {
    engine::RectTransform& viewport = AddRect(*canvasObject, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 600});
    // Starts stretched across the view's width; the fitter has to bring the two anchors together
    // before its own width can hold.
    engine::RectTransform& content = AddRect(viewport.GetSceneObject(), "Content", {0, 1}, {1, 1}, {}, {0, 10});
    auto& element = content.GetSceneObject().AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(100);
    element.SetPreferredHeight(900);
    auto& fitter = content.GetSceneObject().AddComponent<ScrollContentSizeFitter>();
    Frame();
    // Without a viewport: the preferred size, each axis pinned to its lower anchor.
    EXPECT_FLOAT_EQ(content.GetRect().width, 100);
    EXPECT_FLOAT_EQ(content.GetRect().height, 900);
    EXPECT_EQ(content.AnchorMax(), content.AnchorMin());

    fitter.SetViewport(&viewport);
    Frame();
    EXPECT_FLOAT_EQ(content.GetRect().width, 400); // narrower than the view: as wide as it
    // Each axis takes the larger value: width from 100 and 400, height from 900 and 600.
    EXPECT_FLOAT_EQ(content.GetRect().height, 900);
    element.SetPreferredHeight(200);
    Frame();
    // Now 200 is less than the view's 600, so the content shrinks from 900 but stops at the view's
    // height.
    EXPECT_FLOAT_EQ(content.GetRect().height, 600);
}

} // namespace
} // namespace vantor::devconsole
