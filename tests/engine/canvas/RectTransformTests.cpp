/*
 * Checks how a RectTransform derives its rectangle and local position from anchors, pivot,
 * position and size, and how it maps screen points back. Most tests use a 400 x 200 parent with a
 * centred pivot, so its edges lie at -200, 200, -100 and 100 and the results can be added up by
 * hand. They read results straight after a setter without running a frame, so the values must be
 * up to date on demand.
 */
#include <gtest/gtest.h>

#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

using RectTransformTest = CanvasFixture;

struct PlacementCase {
    const char* name;
    // Size is added to the span between the anchors, and position moves the pivot away from the
    // anchor point. Where the anchors coincide the span is 0 and size is the full size; across the
    // whole parent, -20 gives 400 - 20 = 380.
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // Measured from the rectangle's own pivot, so a pivot at the lower left puts the origin at (0,
    // 0) and a centred one at minus half the size.
    Rect rect;           // expected local rectangle
    Vector2 localCenter; // expected local position (pivot) in a 400 x 200 parent whose pivot is its centre
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    RectTransform& parent = AddRect(*canvasObject, "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        {"upper right, pivot top", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {80, 40}, {-80, -40, 80, 40}, {195, 95}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
        {"stretched width, bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-200, 0, 400, 30}, {0, -90}},
        {"half the parent, pivot left", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, -100, 200, 200}, {-200, 0}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = AddRect(parent.GetSceneObject(), c.name, c.anchorMin, c.anchorMax, c.position, c.size);
        rect.SetPivot(c.pivot);
        // Lower left corner case: the anchor is at (-200, -100) from the parent's pivot, and
        // adding (10, 20) gives (-190, -80).
        EXPECT_EQ(rect.GetRect(), c.rect);
        const Vector3 local = rect.GetTransform().LocalPosition();
        EXPECT_EQ((Vector2{local.x, local.y}), c.localCenter);
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform& parent = AddRect(*canvasObject, "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    RectTransform& rect = AddRect(parent.GetSceneObject(), "Child", {0, 0}, {1, 1}, {}, {});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // Read after both setters have run, so this fails if moving the upper right corner disturbs
    // the lower left one.
    EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));
    // Opposite offsets both cut into the parent: 400 - 10 - 30 and 200 - 20 - 40.
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{360, 140}));
    const std::array<Vector3, 4> corners = rect.LocalCorners();
    // Goes through world space and back into the parent's space, so the canvas's own place and
    // scale cancel out.
    const Vector3 lowerLeft =
        parent.GetTransform().InverseTransformPoint(rect.GetTransform().TransformPoint(corners[0]));
    EXPECT_TRUE(Vector3::Approximately(lowerLeft, {-190, -80, 0}));
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
    RectTransform& parent = AddRect(*canvasObject, "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    RectTransform& child = AddRect(parent.GetSceneObject(), "Child", {0, 0}, {1, 1}, {}, {-20, -20});
    RectTransform& grandchild = AddRect(child.GetSceneObject(), "Grandchild", {0, 1}, {1, 1}, {}, {0, 10});
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(child.GetRect().Size(), (Vector2{580, 280}));
    EXPECT_EQ(grandchild.GetRect().Size(), (Vector2{580, 10}));
    // The grandchild is anchored to the top edge of a 280-high child with a centred pivot, so it
    // sits 140 above that pivot.
    EXPECT_FLOAT_EQ(grandchild.GetTransform().LocalPosition().y, 140.0f);
}

TEST_F(RectTransformTest, InsetFromAnEdgeAnchorsToThatEdge) {
    RectTransform& parent = AddRect(*canvasObject, "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    RectTransform& rect = AddRect(parent.GetSceneObject(), "Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 50});
    rect.SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 30);
    rect.SetInsetAndSizeFromParentEdge(RectEdge::Left, 20, 60);
    // Each call sets the anchor of its own axis and must leave the other alone: Top gives y = 1,
    // Left gives x = 0.
    EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{60, 30}));
    const Vector3 local = rect.GetTransform().LocalPosition();
    // Left edge, plus the inset, plus half the width of 60 up to the centred pivot; the y value
    // works the same way downwards from the top.
    EXPECT_FLOAT_EQ(local.x, -200 + 20 + 30);
    EXPECT_FLOAT_EQ(local.y, 100 - 10 - 15);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangle) {
    RectTransform& rect = AddRect(*canvasObject, "Box", {0, 0}, {0, 0}, {300, 400}, {200, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPoint(rect, {350, 420}, nullptr, local));
    // The result is relative to the pivot at (300, 400), not to the rectangle's corner.
    EXPECT_TRUE(Vector2::Approximately(local, {50, 20}));
    // The box spans x from 200 to 400 and y from 350 to 450, so one point lies just inside the
    // upper right corner and the other just past the right edge.
    EXPECT_TRUE(RectTransform::ContainsScreenPoint(rect, {399, 449}, nullptr));
    EXPECT_FALSE(RectTransform::ContainsScreenPoint(rect, {401, 400}, nullptr));
}

} // namespace
} // namespace engine
