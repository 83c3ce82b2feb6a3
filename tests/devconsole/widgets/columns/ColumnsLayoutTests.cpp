/*
 * Checks the grid that places children in columns: which cell each child takes, how wide columns
 * become and where the block ends up. Grid and Child build a layout whose cells state their sizes
 * through a LayoutElement, a frame runs the layout, and Left and Top read the result as distances
 * from the grid's edges. The last test covers the console widget that wraps the layout and passes
 * its settings on.
 */
#include <gtest/gtest.h>

#include "devconsole/widgets/LayoutApi.h"
#include "devconsole/widgets/columns/ColumnsLayout.h"
#include "devconsole/widgets/columns/ConsoleColumnsLayout.h"
#include "engine/canvas/LayoutElement.h"
#include "tests/devconsole/widgets/ConsoleWidgetFixture.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace vantor::devconsole {
namespace {

using engine::RectTransform;
using engine::Vector2;

struct Sizes {
    float min, preferred, flexible;
};

class ColumnsLayoutTest : public engine::testing::CanvasFixture {
protected:
    ColumnsLayout& Grid(Vector2 size) {
        RectTransform& rect = AddRect(*canvasObject, "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
        return rect.GetSceneObject().AddComponent<ColumnsLayout>();
    }

    // A cell starts at 1 x 1, so the sizes checked later must come from the layout. Without a
    // given height it asks for 40.
    static RectTransform& Child(ColumnsLayout& grid, Sizes width, Sizes height = {40, 40, 0}) {
        RectTransform& rect = AddRect(grid.GetSceneObject(), "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
        auto& element = rect.GetSceneObject().AddComponent<engine::LayoutElement>();
        element.SetMinWidth(width.min);
        element.SetPreferredWidth(width.preferred);
        element.SetFlexibleWidth(width.flexible);
        element.SetMinHeight(height.min);
        element.SetPreferredHeight(height.preferred);
        element.SetFlexibleHeight(height.flexible);
        return rect;
    }

    static float Left(const RectTransform& child) {
        // Adds the rectangle's own left edge to the position of the pivot, so the result holds for
        // a pivot anywhere in the child.
        return child.GetTransform().LocalPosition().x + child.GetRect().XMin() - child.ParentRect().XMin();
    }
    static float Top(const RectTransform& child) {
        // Measured downward from the parent's upper edge, so a larger value lies lower.
        return child.ParentRect().YMax() - (child.GetTransform().LocalPosition().y + child.GetRect().YMax());
    }
};

TEST_F(ColumnsLayoutTest, FillModeDecidesWhichCellEachChildTakes) {
    ColumnsLayout& grid = Grid({400, 400});
    RectTransform* children[5];
    // A reference to the array's pointer, so that the assignment fills the array itself.
    for (RectTransform*& child : children) {
        child = &Child(grid, {50, 50, 0});
    }
    Frame();
    // The column count is left at its default: two columns for five children make three rows, with
    // the last cell empty.
    EXPECT_EQ(grid.RowsCount(), 3);
    // Each pair is column, then row, in the order ChildAt takes them. By columns, the first three
    // children fill column 0 and the other two go to column 1.
    const int byRows[5][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
    const int byColumns[5][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grid.ChildAt(byRows[i][0], byRows[i][1]), children[i]) << i;
    }
    EXPECT_EQ(grid.ChildAt(1, 2), nullptr);
    grid.SetFillMode(ColumnsLayoutFillMode::ByColumns);
    Frame();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grid.ChildAt(byColumns[i][0], byColumns[i][1]), children[i]) << i;
    }
    // The fourth child now opens the second column, at the top.
    EXPECT_FLOAT_EQ(Top(*children[3]), 0);
    EXPECT_GT(Left(*children[3]), Left(*children[2]));
}

TEST_F(ColumnsLayoutTest, ColumnsTakeTheirWidestChildAndShareTheRest) {
    ColumnsLayout& grid = Grid({500, 300});
    grid.SetSpacing(10);
    grid.SetPadding({20, 20, 5, 5});
    grid.SetExpandChildHeight(false);
    // The first column holds a and c and the second holds b. The first therefore takes the larger
    // of 100 and 80 as its minimum and of 150 and 200 as its preferred width.
    RectTransform& a = Child(grid, {100, 150, 0});
    RectTransform& b = Child(grid, {50, 50, 0});
    RectTransform& c = Child(grid, {80, 200, 0}, {60, 60, 0});
    Frame();
    // Columns: min 100 and 50, preferred 200 and 50, all flexible 1 by expansion.
    EXPECT_FLOAT_EQ(grid.MinWidth(), 100 + 50 + 10 + 40);
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 200 + 50 + 10 + 40);
    EXPECT_FLOAT_EQ(grid.FlexibleWidth(), 2);
    // Rows of 40 and 60, one gap of 10, and 5 of padding above and below: 120 in all.
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 40 + 60 + 10 + 10);
    // 500 - 300 leaves 200, 100 for each column.
    EXPECT_FLOAT_EQ(a.GetRect().width, 300);
    EXPECT_FLOAT_EQ(c.GetRect().width, 300);
    EXPECT_FLOAT_EQ(b.GetRect().width, 150);
    EXPECT_FLOAT_EQ(Left(a), 20);
    // Padding 20, the first column's 300 and the gap of 10 give 330.
    EXPECT_FLOAT_EQ(Left(b), 330);
    EXPECT_FLOAT_EQ(Top(a), 5);
    // Padding 5, the first row's 40 and the gap of 10 give 55. The row is not stretched, as
    // expanding heights is off.
    EXPECT_FLOAT_EQ(Top(c), 55);
    EXPECT_FLOAT_EQ(c.GetRect().height, 60);
}

TEST_F(ColumnsLayoutTest, WithoutFlexibleSpaceTheBlockMovesByAlignment) {
    ColumnsLayout& grid = Grid({400, 100});
    grid.SetExpandChildWidth(false);
    grid.SetExpandChildHeight(false);
    grid.SetAlignment(engine::TextAnchor::UpperCenter);
    RectTransform& a = Child(grid, {100, 100, 0});
    RectTransform& b = Child(grid, {100, 100, 0});
    Frame();
    EXPECT_FLOAT_EQ(a.GetRect().width, 100);
    // Two columns of 100 leave 200 of the 400 free. Centred, half of that lies to the left, so the
    // block starts at 100.
    EXPECT_FLOAT_EQ(Left(a), 100);
    EXPECT_FLOAT_EQ(Left(b), 200);
}

TEST_F(ColumnsLayoutTest, EmptyGridReportsPaddingAndGapsAndCountsAtLeastOneColumn) {
    ColumnsLayout& grid = Grid({400, 100});
    grid.SetColumnsCount(3);
    grid.SetSpacing(8);
    grid.SetPadding({1, 2, 3, 4});
    Frame();
    EXPECT_EQ(grid.RowsCount(), 0);
    // Three columns have two gaps of 8, and the left and right padding are 1 and 2, which gives
    // 19. The height has no gaps, as there are no rows: 3 + 4.
    EXPECT_FLOAT_EQ(grid.MinWidth(), 3 + 16);
    EXPECT_FLOAT_EQ(grid.MinHeight(), 7);
    // A count below one is raised to one.
    grid.SetColumnsCount(-2);
    EXPECT_EQ(grid.ColumnsCount(), 1);
}

using ConsoleColumnsLayoutTest = testing::ConsoleWidgetFixture;

TEST_F(ConsoleColumnsLayoutTest, ForwardsItsSettingsAndChangesOnePaddingSide) {
    ConsoleColumnsLayout& columns =
        ConsoleColumnsLayout::Create().SetColumnsCount(0).SetFillMode(ColumnsLayoutFillMode::ByColumns);
    // The inner call runs first and returns the same widget. Each call changes its own side and
    // keeps the others, so both 12 and 30 remain.
    SetTopPadding(SetLeftPadding(columns, 12), 30);
    // The 0 given above was raised to 1, as in the layout itself.
    EXPECT_EQ(columns.ColumnsCount(), 1);
    EXPECT_EQ(columns.FillMode(), ColumnsLayoutFillMode::ByColumns);
    EXPECT_EQ(columns.Padding(), (engine::RectOffset{12, 0, 30, 0}));
}

} // namespace
} // namespace vantor::devconsole
