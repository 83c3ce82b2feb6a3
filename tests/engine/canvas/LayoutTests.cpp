/*
 * Checks the sizes and positions that the layout groups and fitters give to their children and to
 * themselves. A test builds a group of known size, adds children whose wishes are set through
 * LayoutElement, runs a frame and compares edges measured from the group's upper left corner.
 * Changing a setting and running another frame shows that the layout follows. The last test looks
 * at the rebuilding itself, with a counter for idle frames and an immediate rebuild that needs no
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/VerticalLayoutGroup.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

// The three wishes of a child along one axis. The tests use -1 for a value that the element leaves
// unset.
struct Sizes {
    float min, preferred, flexible;
};

class LayoutTest : public CanvasFixture {
protected:
    // Both anchors are the same point, so the size delta is the group's actual size and later
    // SetSizeDelta calls resize it directly.
    RectTransform& Group(Vector2 size) { return AddRect(*canvasObject, "Group", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size); }

    // Starts at 1 x 1, so the sizes the tests expect have to come from the layout and not from the
    // initial rectangle.
    static RectTransform& Child(RectTransform& group, std::string name, Sizes width, Sizes height = {-1, -1, -1}) {
        RectTransform& rect = AddRect(group.GetSceneObject(), std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
        auto& element = rect.GetSceneObject().AddComponent<LayoutElement>();
        element.SetMinWidth(width.min);
        element.SetPreferredWidth(width.preferred);
        element.SetFlexibleWidth(width.flexible);
        element.SetMinHeight(height.min);
        element.SetPreferredHeight(height.preferred);
        element.SetFlexibleHeight(height.flexible);
        return rect;
    }

    /// The child's left edge measured from the parent's left edge, and its top edge from the parent's top.
    static float Left(const RectTransform& child) {
        // The local position is the child's pivot relative to the parent's pivot, so the child's
        // own rectangle must be added to reach its edge. For a 400-wide centred parent and a
        // 100-wide child at x = -140: -140 - 50 + 200 = 10.
        return child.GetTransform().LocalPosition().x + child.GetRect().XMin() - child.ParentRect().XMin();
    }
    static float Top(const RectTransform& child) {
        // Measured downwards, so y is subtracted from the parent's top and the result grows
        // towards the bottom.
        return child.ParentRect().YMax() - (child.GetTransform().LocalPosition().y + child.GetRect().YMax());
    }
};

TEST_F(LayoutTest, RowGivesMinimumsThenPreferredThenFlexibleShares) {
    RectTransform& group = Group({400, 100});
    auto& row = group.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({10, 10, 0, 0});
    row.SetSpacing(10);
    // Turned off, since forced expansion would make A and C flexible as well and they would share
    // the spare width with B.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    RectTransform& a = Child(group, "A", {50, 100, 0});
    RectTransform& b = Child(group, "B", {50, 100, 1}, {-1, -1, 1});
    RectTransform& c = Child(group, "C", {20, 20, 0});
    Frame();
    // Minimum 20 + 120 + 20 = 160, preferred 260; the 140 left over all goes to B, the only flexible child.
    EXPECT_FLOAT_EQ(row.MinWidth(), 160);
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 260);
    EXPECT_FLOAT_EQ(a.GetRect().width, 100);
    EXPECT_FLOAT_EQ(b.GetRect().width, 240);
    EXPECT_FLOAT_EQ(c.GetRect().width, 20);
    EXPECT_FLOAT_EQ(Left(a), 10);
    EXPECT_FLOAT_EQ(Left(b), 120);
    // Padding 10, A 100, spacing 10, B 240 and spacing 10 add up to 370. C's 20 and the right
    // padding then end exactly at 400.
    EXPECT_FLOAT_EQ(Left(c), 370);
    // B asks for flexible height and fills the row, while A states no height at all and gets 0.
    EXPECT_FLOAT_EQ(b.GetRect().height, 100);
    EXPECT_FLOAT_EQ(a.GetRect().height, 0);

    // Halfway between the minimum and the preferred width, everyone gets halfway too.
    group.SetSizeDelta({210, 100});
    Frame();
    // 210 is 50 above the minimum of 160, half of the 100 up to the preferred width. A and B
    // therefore grow from 50 to 75, and C has no range to grow in.
    EXPECT_FLOAT_EQ(a.GetRect().width, 75);
    EXPECT_FLOAT_EQ(b.GetRect().width, 75);
    EXPECT_FLOAT_EQ(c.GetRect().width, 20);
    EXPECT_FLOAT_EQ(Left(c), 180);
}

TEST_F(LayoutTest, ColumnAlignsItsBlockAndForceExpandSharesTheRest) {
    RectTransform& group = Group({200, 300});
    auto& column = group.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildAlignment(TextAnchor::MiddleCenter);
    column.SetChildForceExpandHeight(false);
    RectTransform& a = Child(group, "A", {-1, 50, -1}, {-1, 100, -1});
    RectTransform& b = Child(group, "B", {-1, 50, -1}, {-1, 50, -1});
    Frame();
    // The block is 100 + 10 + 50 = 160 high, which leaves 140 of 300. Centring puts half of that,
    // 70, above A, and B follows at 70 + 100 + 10.
    EXPECT_FLOAT_EQ(Top(a), 70);
    EXPECT_FLOAT_EQ(Top(b), 180);
    EXPECT_FLOAT_EQ(a.GetRect().width, 200); // force-expanded across

    column.SetChildForceExpandHeight(true);
    Frame();
    // 140 spare units, split evenly between the two now flexible children.
    EXPECT_FLOAT_EQ(a.GetRect().height, 170);
    EXPECT_FLOAT_EQ(b.GetRect().height, 120);
    // The same number as before the change, but now it is A's height of 170 plus the spacing of
    // 10.
    EXPECT_FLOAT_EQ(Top(b), 180);
}

TEST_F(LayoutTest, GridFillsRowsOfCellsThatFitTheWidth) {
    RectTransform& group = Group({340, 400});
    auto& grid = group.GetSceneObject().AddComponent<GridLayoutGroup>();
    // Three cells need 3 * 100 + 2 * 10 = 320 and fit in 340, while four would need 430, so five
    // cells make rows of three and two.
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&Child(group, "Cell" + std::to_string(i), {-1, -1, -1}));
    }
    Frame();
    const float lefts[] = {0, 110, 220, 0, 110};
    const float tops[] = {0, 0, 0, 110, 110};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Left(*cells[i]), lefts[i]);
        EXPECT_FLOAT_EQ(Top(*cells[i]), tops[i]);
        EXPECT_EQ(cells[i]->GetRect().Size(), (Vector2{100, 100}));
    }
    // Two rows and one gap: 100 + 10 + 100.
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 210);

    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    Frame();
    // With two columns the third cell opens the second row, and the fifth opens the third row at 2
    // * (100 + 10).
    EXPECT_FLOAT_EQ(Left(*cells[2]), 0);
    EXPECT_FLOAT_EQ(Top(*cells[4]), 220);
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfItsGroup) {
    RectTransform& group = Group({200, 10});
    auto& column = group.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 5, 5});
    column.SetSpacing(10);
    group.GetSceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    Child(group, "A", {-1, -1, -1}, {-1, 100, -1});
    RectTransform& b = Child(group, "B", {-1, -1, -1}, {-1, 50, -1});
    Frame();
    // Padding 5 + 5, children 100 + 50 and spacing 10 make 170, replacing the initial height of
    // 10.
    EXPECT_FLOAT_EQ(group.GetRect().height, 170);

    b.GetSceneObject().SetActive(false);
    Frame();
    // An inactive child takes its spacing with it: 170 - 50 - 10 = 110.
    EXPECT_FLOAT_EQ(group.GetRect().height, 110);
}

TEST_F(LayoutTest, AspectRatioFitterKeepsTheShape) {
    RectTransform& parent = Group({400, 200});
    RectTransform& rect = AddRect(parent.GetSceneObject(), "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 10});
    auto& fitter = rect.GetSceneObject().AddComponent<AspectRatioFitter>();
    // The ratio is width over height, so a width of 300 gives a height of 150.
    fitter.SetAspectRatio(2);
    fitter.SetAspectMode(AspectMode::WidthControlsHeight);
    Frame();
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{300, 150}));

    fitter.SetAspectRatio(1);
    fitter.SetAspectMode(AspectMode::FitInParent);
    Frame();
    // A square in a 400 x 200 parent is bound by the shorter side when it must fit inside, and by
    // the longer one when it must cover the parent.
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{200, 200}));
    fitter.SetAspectMode(AspectMode::EnvelopeParent);
    Frame();
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{400, 400}));
}

TEST_F(LayoutTest, ImmediateRebuildAppliesChangesWithoutAFrameAndUnchangedFramesRebuildNothing) {
    RectTransform& group = Group({400, 100});
    auto& row = group.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    RectTransform& a = Child(group, "A", {-1, 100, -1});
    RectTransform& b = Child(group, "B", {-1, 100, -1});
    Frame();
    // Taken after the first frame has done the initial layout, so that any later increase would
    // come from a frame in which nothing changed.
    const std::uint64_t settled = LayoutRebuilder::RebuildCount();
    Frame(3);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);

    a.GetSceneObject().GetComponent<LayoutElement>()->SetPreferredWidth(150);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // No padding or spacing is set, so B starts where A ends. With forced width expansion the
    // spare 150 would be shared and B would start at 225.
    EXPECT_FLOAT_EQ(Left(b), 150);
}

} // namespace
} // namespace engine
