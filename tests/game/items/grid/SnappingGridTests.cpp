/*
 * Checks the cell arithmetic and bookkeeping of a grid: turning positions and sizes into cells,
 * choosing orientations, reserving and freeing areas, listing search offsets and measuring free
 * space. Most grids come from a shelf centred on the origin, so cell borders can be worked out
 * from half the shelf's size; the orientation cases build grids directly from two corners and a
 * normal. A grid keeps both a state for each cell and a set of reserved areas, and the occupation
 * tests check that the two agree after overlaps and repeats.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"
#include "game/items/grid/SnappingGrid.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;
using testing::Near;
using testing::SameArea;

// Adds nothing to the placement fixture; it gives these tests a suite name of their own.
class SnappingGridTest : public testing::PlacementTest {};

TEST_F(SnappingGridTest, CellsAreCentredOnTheTopFaceAndAddressedFromTheLowCorner) {
    SnappingGrid& grid = *Shelf(1.1f, 0.5f).Grid();
    ASSERT_EQ(grid.GridSize(), CellAddress(4, 2)) << "1.1 takes four whole cells";
    // The 0.1 left over is split: cell 0 starts at -0.5, not -0.55.
    EXPECT_TRUE(Near(grid.GetCellWorldCenter(0, 0), {-0.375f, 0, -0.125f}));
    EXPECT_TRUE(Near(grid.GetCellWorldCenter(3, 1), {0.375f, 0, 0.125f}));
    EXPECT_EQ(grid.GetCellByLocalPos({-0.49f, 7, -0.01f}), CellAddress(0, 0)) << "height is ignored";
    // Measured from the low corner, X is -0.01, which must round down to -1 and not towards zero.
    // Z is 0.51, and 0.51 / 0.25 gives row 2, one past the last.
    EXPECT_EQ(grid.GetCellByLocalPos({-0.51f, 0, 0.26f}), CellAddress(-1, 2)) << "outside addresses are kept";
    EXPECT_TRUE(Near(grid.GetCenterPosition(), {0, 0, 0}));
}

TEST_F(SnappingGridTest, SizesInCellsRoundHalvesToEven) {
    SnappingGrid& grid = *Shelf(2, 2).Grid();
    struct Case {
        float size;
        int cells;
    };
    // In cells these are 1.5, 2.5, 3.5, 0.4 and 3.6. The three halves are exact in binary, so they
    // are true ties, and 0.1 gives no cells at all because there is no minimum of one here.
    for (const Case c : {Case{0.375f, 2}, Case{0.625f, 2}, Case{0.875f, 4}, Case{0.1f, 0}, Case{0.9f, 4}}) {
        EXPECT_EQ(grid.CalculateSizeInCells({c.size, 1, c.size}), CellAddress(c.cells, c.cells)) << c.size;
    }
}

TEST_F(SnappingGridTest, AutoOrientationsFollowTheLongerSideAndTheNormal) {
    engine::SceneObject& owner = scene->CreateObject("Owner");
    struct Case {
        Vector3 max;
        StuffOrientation stuff;
        ShelfOrientation side;
    };
    // The longer side on X turns items by 90 and gives Wall_ZY; the longer side on Z gives no turn
    // and Wall_XY. With equal sides the item orientation stays Auto, but a side must still be
    // chosen, and it is Wall_XY.
    for (const Case& c : {Case{{2, 0, 1}, StuffOrientation::Rotation_90, ShelfOrientation::Wall_ZY},
                          Case{{1, 0, 2}, StuffOrientation::Rotation_0, ShelfOrientation::Wall_XY},
                          Case{{1, 0, 1}, StuffOrientation::Auto, ShelfOrientation::Wall_XY}}) {
        SnappingGrid grid(owner.GetTransform(), {}, c.max, Vector3::Up(), 0.25f, ShelfOrientation::Auto,
                          StuffOrientation::Auto, GridSizeRoundType::Floor);
        EXPECT_EQ(grid.GetStuffOrientation(), c.stuff) << c.max.x << "x" << c.max.z;
        EXPECT_EQ(grid.SideOrientation(), c.side) << c.max.x << "x" << c.max.z;
    }
    struct Tilt {
        float degrees;
        ShelfOrientation orientation;
    };
    // The change from floor to wall lies between 40 and 50 degrees. At 180 the normal points
    // straight down and the grid is still a floor, so only the steepness counts.
    for (const Tilt t :
         {Tilt{40, ShelfOrientation::Floor}, Tilt{50, ShelfOrientation::Wall}, Tilt{180, ShelfOrientation::Floor}}) {
        const Vector3 normal = engine::Quaternion::Euler(t.degrees, 0, 0) * Vector3::Up();
        SnappingGrid grid(owner.GetTransform(), {}, {1, 0, 1}, normal, 0.25f, ShelfOrientation::None,
                          StuffOrientation::Auto, GridSizeRoundType::Floor);
        EXPECT_EQ(grid.Orientation(), t.orientation) << t.degrees;
    }
}

TEST_F(SnappingGridTest, AreasOfBoxesClampTowardsTheGridOnly) {
    SnappingGrid& grid = *Shelf(1, 1).Grid(); // 4 x 4, cells from -0.5
    // X from -2 is pulled up to column 0 and 0.1 falls in column 2 (0.6 / 0.25). Z from -0.1 falls
    // in row 1 (0.4 / 0.25) and 2 is pulled down to row 3.
    EXPECT_TRUE(SameArea(grid.GetCellsArea({-2, 0, -0.1f}, {0.1f, 1, 2}), {0, 1}, {2, 3}));
    // The low end is 1.3 / 0.25, column 5. Pulling it back to column 3 would make a box standing
    // beside the grid seem to cover its last column.
    const CellsArea beside = grid.GetCellsArea({0.8f, 0, 0}, {1.2f, 0, 0.2f});
    EXPECT_EQ(beside.bl.wi, 5) << "a box to the right starts beyond the last column";
    EXPECT_FALSE(grid.ContainsArea(beside));
    EXPECT_TRUE(grid.ContainsArea(grid.AllCellsArea()));
}

TEST_F(SnappingGridTest, OccupyingAndFreeingKeepHolesAndTheAreaSet) {
    SnappingGrid& grid = *Shelf(1, 1).Grid();
    const CellsArea hole({1, 1}, {1, 1});
    const CellsArea box({0, 0}, {2, 2});
    // The hole is made before the reservations so that each later area has to pass over it.
    grid.InactivateCells(hole);
    EXPECT_FALSE(grid.HasOccupiedCells()) << "holes are not occupied cells";

    grid.OccupyCells(box, false);
    grid.OccupyCells(box, false);
    EXPECT_EQ(grid.GetCellState(1, 1), CellState::Inactive) << "a reservation does not cover a hole";
    EXPECT_EQ(grid.GetCellState(0, 0), CellState::Ocupied);
    grid.FreeCells(box);
    EXPECT_EQ(grid.GetCellState(1, 1), CellState::Inactive) << "freeing does not erase the hole";
    EXPECT_TRUE(grid.CellIsFree(0, 0));
    // This area meets the box only in cell (2, 2), so a second stored copy of the box would make
    // the check fail.
    EXPECT_TRUE(grid.CellsAreFree2(CellsArea({2, 2}, {3, 3}))) << "occupied twice, freed once: gone from the set";
    EXPECT_FALSE(grid.CellsAreFree2(CellsArea({1, 1}, {3, 3}))) << "the hole stays in the set";
    grid.OccupyCells(hole, false);
    grid.FreeCells(hole);
    EXPECT_FALSE(grid.CellsAreFree2(hole)) << "a reservation just over the hole ends without erasing it";

    grid.FreeCells(CellsArea({3, 3}, {3, 3}));
    EXPECT_TRUE(grid.CellIsFree(3, 3)) << "freeing what was never taken is harmless";
    grid.OccupyCells(CellsArea({2, 0}, {2, 0}), true);
    EXPECT_TRUE(grid.CellIsOccupiedBySideObject(2, 0));
    EXPECT_FALSE(grid.CellHasState(-1, 0, CellState::Free)) << "outside the grid no state holds";
}

TEST_F(SnappingGridTest, OverlappingReservationsBothTakeAndOneFreeReleasesItsWholeArea) {
    SnappingGrid& grid = *Shelf(1, 1).Grid();
    grid.OccupyCells(CellsArea({0, 0}, {1, 1}), false);
    grid.OccupyCells(CellsArea({1, 1}, {2, 2}), false);
    // Cells do not count their holders: (1, 1) becomes free although the second area still covers
    // it, while (2, 2) belongs to the second area alone and stays taken.
    grid.FreeCells(CellsArea({0, 0}, {1, 1}));
    EXPECT_TRUE(grid.CellIsFree(1, 1)) << "the shared cell is freed with the first area";
    EXPECT_FALSE(grid.CellIsFree(2, 2));
}

TEST_F(SnappingGridTest, SpiralVisitsRingsAxisCellsFirstThenEdgesThenCorners) {
    const auto& one = SnappingGrid::GetCheckCellsList(1);
    const std::vector<CellAddress> firstRing{{0, 0},  {1, 0},   {0, -1}, {-1, 0}, {0, 1},
                                             {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    EXPECT_EQ(one, firstRing);
    const auto& two = SnappingGrid::GetCheckCellsList(2);
    // The list holds the full 5 x 5 square, with radius 1 as its first nine entries, so a wider
    // search tries the same near cells first.
    ASSERT_EQ(two.size(), 25u);
    EXPECT_TRUE(std::equal(firstRing.begin(), firstRing.end(), two.begin()));
    const std::vector<CellAddress> ringTwoStart{{2, 0}, {0, -2}, {-2, 0}, {0, 2}, {2, 1}, {2, -1}, {1, -2}};
    EXPECT_TRUE(std::equal(ringTwoStart.begin(), ringTwoStart.end(), two.begin() + 9));
    EXPECT_EQ(two.back(), CellAddress(2, 2));
    EXPECT_EQ(SnappingGrid::GetCheckCellsList(0).size(), 1u);
    // This list holds the outer ring alone: 25 - 9 = 16 offsets.
    EXPECT_EQ(SnappingGrid::GetCheckCellsListForRadius(2).size(), 16u);
}

TEST_F(SnappingGridTest, PaddingCountsFreeRunsOutsideTheCellOrArea) {
    SnappingGrid& grid = *Shelf(2.5f, 2.5f).Grid(); // 10 x 10
    grid.OccupyCells(CellsArea({0, 5}, {0, 5}), false);
    const CellsArea cell = grid.CalculatePadding(CellAddress(3, 5));
    // The result holds four counts, not addresses: left and down in bl, right and up in tr. From
    // (3, 5), columns 1 and 2 are free to the left, five rows below, six columns to the right and
    // four rows above.
    EXPECT_TRUE(SameArea(cell, {2, 5}, {6, 4})) << "left stops at the item, the others at the edges";
    const CellsArea area = grid.CalculatePadding(CellsArea({2, 4}, {3, 6}));
    // Rows 4 and 6 have two free cells to the left of the area, but row 5 has only one because (0,
    // 5) is taken.
    EXPECT_EQ(area.bl.wi, 1) << "the shortest run over the rows";
    EXPECT_EQ(area.tr.wi, 6);
}

} // namespace
} // namespace stowly
