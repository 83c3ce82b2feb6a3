/*
 * Searches a 10 x 10 floor grid, and some extra boards, for the cells an item would land on,
 * checking the chosen area, pose and position. Calls on the grid try one given pose around a
 * finger position, while calls on the shelf also choose between the item's poses and apply the
 * slide to an edge. Each test starts from the tight settings of CellsOnly() and switches on just
 * the rule it is about. Cells occupied earlier in a test stay taken for its later searches, so the
 * order of steps inside a test matters.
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

/// A 10 x 10 floor grid of 2.5 units whose cell (i, j) has its centre at (-1.125 + 0.25 i, 0, -1.125 + 0.25 j).
class SnapSearch : public testing::PlacementTest {
protected:
    // The base fixture is set up first because Shelf() belongs to it. GoogleTest builds a new
    // fixture for each test, so no occupied cells carry over between tests.
    void SetUp() override {
        PlacementTest::SetUp();
        shelf = &Shelf(2.5f, 2.5f);
        grid = shelf->Grid();
    }

    // Fractional indices name points between centres: CellCentre(4.5, 4.5) is (0, 0, 0), the
    // corner shared by cells 4 and 5 on both axes.
    static Vector3 CellCentre(float wi, float hi) { return {-1.125f + 0.25f * wi, 0, -1.125f + 0.25f * hi}; }

    GridShelf* shelf = nullptr;
    SnappingGrid* grid = nullptr;
};

TEST_F(SnapSearch, NearestPhaseKeepsTheAreaClosestToTheFingerAndTheEarlierOnATie) {
    // 0.5 over cells of 0.25 gives a 2 x 2 footprint, which has no middle cell, so several areas
    // can claim the finger's cell.
    Stuff& item = Item({0.5f, 0.2f, 0.5f});
    const SnapSettings settings = CellsOnly();
    const auto& pose = *item.PossibleRotations()[0];
    // Over the centre of cell (5, 5) the centred area (4, 4)-(5, 5) and its shifted neighbours lie equally far.
    auto centred = grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings);
    ASSERT_TRUE(centred);
    EXPECT_TRUE(SameArea(centred->cellsArea, {4, 4}, {5, 5}));
    // The hint lies on the grid's plane, while the snap position is the item's centre, 0.1 higher
    // for an item 0.2 tall.
    EXPECT_TRUE(Near(centred->positionForHint, CellCentre(4.5f, 4.5f)));
    EXPECT_TRUE(Near(centred->snapPosition, CellCentre(4.5f, 4.5f) + Vector3(0, 0.1f, 0))) << "lifted half its height";
    // Towards the upper right of the cell, the area shifted that way is nearer.
    auto shifted = grid->LookForRotationClosestSnap(CellCentre(5.3f, 5.3f), pose, settings);
    ASSERT_TRUE(shifted);
    // Area (5, 5)-(6, 6) has its centre at 5.5, only 0.2 cells from the finger on each axis; the
    // centred area's 4.5 is 0.8 away.
    EXPECT_TRUE(SameArea(shifted->cellsArea, {5, 5}, {6, 6}));
}

TEST_F(SnapSearch, OddFootprintsCentreOnTheCellAndEvenOnesLeanLow) {
    // The footprint is 3 x 1 cells, odd both ways, so it spreads evenly about column 5 and covers
    // columns 4 to 6 in row 5.
    Stuff& item = Item({0.75f, 0.2f, 0.25f});
    SnapSettings settings = CellsOnly();
    settings.SearchRadius = 0;
    auto result = grid->LookForRotationClosestSnap(CellCentre(5, 5), *item.PossibleRotations()[0], settings);
    ASSERT_TRUE(result);
    EXPECT_TRUE(SameArea(result->cellsArea, {4, 5}, {6, 5}));
}

TEST_F(SnapSearch, BeyondTheNearestRingTheFirstFitInSpiralOrderWins) {
    Stuff& item = Item({0.25f, 0.2f, 0.25f});
    const auto& pose = *item.PossibleRotations()[0];
    // The taken block covers the finger's cell and the whole ring around it, so a single-cell item
    // has to go at least two cells away.
    grid->OccupyCells(CellsArea({4, 4}, {6, 6}), false);
    SnapSettings settings = CellsOnly();
    auto first = grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings);
    ASSERT_TRUE(first);
    EXPECT_TRUE(SameArea(first->cellsArea, {7, 5}, {7, 5})) << "(2, 0) comes first in the outer ring";
    grid->OccupyCells(first->cellsArea, false);
    auto second = grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings);
    ASSERT_TRUE(second);
    // With (7, 5) now taken as well, the next offset of the spiral is (0, -2), which from (5, 5)
    // gives cell (5, 3).
    EXPECT_TRUE(SameArea(second->cellsArea, {5, 3}, {5, 3}));

    // Offsets of at most one cell reach only (4, 4) to (6, 6), all of them occupied, so the search
    // ends empty instead of widening.
    settings.SearchRadius = 1;
    EXPECT_FALSE(grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings)) << "radius 1 stays inside";
    settings.SearchRadius = 2;
    // A distance of 0 turns the nearest phase off, and the block is freed so that the first spiral
    // offset, (0, 0), can be taken.
    settings.SearchMinDistanceCellsCount = 0;
    grid->FreeCells(CellsArea({4, 4}, {6, 6}));
    auto spiral = grid->LookForRotationClosestSnap(CellCentre(5.4f, 5.4f), pose, settings);
    EXPECT_TRUE(SameArea(spiral->cellsArea, {5, 5}, {5, 5})) << "without a nearest phase the centred area is first";
}

// The longer side of the board decides the favoured pose: 2 x 1 favours pose 1 and 1 x 2 pose 0. A
// square board favours neither, and pose 0 wins.
TEST_F(SnapSearch, GridOrientationFavoursOneFloorPoseOverDistance) {
    struct Case {
        float width;
        float depth;
        int expectedPose;
    };
    for (const Case c : {Case{2.0f, 1.0f, 1}, Case{1.0f, 2.0f, 0}, Case{2.0f, 2.0f, 0}}) {
        GridShelf& board = Shelf(c.width, c.depth, {0, 10, 0});
        Stuff& item = Item({0.5f, 0.2f, 0.25f});
        SnapSettings settings = CellsOnly();
        // These boards have an even number of cells each way, so their centre lies on a cell
        // border. The 0.01 puts the finger clearly inside one cell; on the 2.0 side, 1.01 / 0.25
        // falls in cell 4.
        auto best = board.LookForSnap({0.01f, 10, 0.01f}, item, settings);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->rotation, item.PossibleRotations()[static_cast<std::size_t>(c.expectedPose)])
            << c.width << "x" << c.depth;
        EXPECT_EQ(best->shelf.Get(), static_cast<IShelf*>(&board));
    }
}

TEST_F(SnapSearch, TheCurrentPoseAndThePriorityPoseLowerTheScore) {
    // The fixture's grid is square, so its orientation favours neither pose and the pose held by
    // the current snap can decide.
    Stuff& item = Item({0.5f, 0.2f, 0.25f});
    auto snap = std::make_shared<SnapResult>();
    snap->rotation = item.PossibleRotations()[1];
    item.SetCurrentSnap(snap);
    SnapSettings settings = CellsOnly();
    EXPECT_EQ(shelf->LookForSnap(CellCentre(5, 5), item, settings)->rotation, item.PossibleRotations()[1])
        << "on a square grid the pose the item stands in wins";
    // The item is not handed the snap again. The next search has to see pose 0 through the same
    // shared SnapResult, or pose 1 would still win.
    snap->rotation = item.PossibleRotations()[0];
    EXPECT_EQ(shelf->LookForSnap(CellCentre(5, 5), item, settings)->rotation, item.PossibleRotations()[0]);
}

// A pose standing on its side is accepted only with support along its whole long side, either the
// grid's edge or neighbours that stand on their side too.
TEST_F(SnapSearch, SidePosesNeedAnEdgeOrAWholeSideToLeanOn) {
    GridShelf& board = Shelf(2.5f, 2.5f, {0, 10, 0}, ShelfOrientation::Wall_ZY);
    Stuff& item = Item({0.25f, 0.5f, 0.75f}, true);
    std::shared_ptr<PossibleRotation> side;
    for (const auto& pose : board.Grid()->GetPossibleStuffRotations(item)) {
        if (pose->IsSideOriented()) {
            side = pose;
        }
    }
    ASSERT_TRUE(side) << "the grid offers its own side pose";
    ASSERT_EQ(side->sideOrientation, ShelfOrientation::Wall_ZY);
    SnapSettings settings = CellsOnly();
    // Both radii are 0 so that a refusal at the asked cell is not hidden by a fit found nearby.
    settings.SearchRadius = 0;
    settings.SideSnappingSearchRadius = 0;
    SnappingGrid& g = *board.Grid();
    const Vector3 middle = g.GetCellWorldCenter(5, 5);
    const CellAddress size = g.CalculateSizeInCells(side->fullSize);
    ASSERT_LT(size.wi, size.hi) << "the side pose is long along H";
    EXPECT_FALSE(g.LookForRotationClosestSnap(middle, *side, settings)) << "nothing to lean on";
    EXPECT_TRUE(g.LookForRotationClosestSnap(g.GetCellWorldCenter(1, 5), *side, settings)) << "the grid's edge";
    // A side-standing neighbour along part of the long side is not enough; along all of it is.
    const int low = 5 - size.hi / 2;
    // A footprint two cells wide centred on column 5 starts at column 4, so column 3 is the one it
    // would lean on. The true marks the cell as held by a side-standing item.
    g.OccupyCells(CellsArea({3, low}, {3, low}), true);
    EXPECT_FALSE(g.LookForRotationClosestSnap(middle, *side, settings));
    g.OccupyCells(CellsArea({3, low}, {3, low + size.hi - 1}), true);
    EXPECT_TRUE(g.LookForRotationClosestSnap(middle, *side, settings));
}

TEST_F(SnapSearch, ItemsAboveTheHeightLimitNeverFitWhileOverlapIsTested) {
    Stuff& tall = Item({0.25f, 0.6f, 0.25f});
    const auto& pose = *tall.PossibleRotations()[0];
    SnapSettings settings = CellsOnly();
    settings.RespectNotOverlap = true;
    settings.MaxAllowedHeight = 0.5f;
    EXPECT_FALSE(grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings));
    // The check height replaces the item's own 0.6 in the comparison, and 0.4 is under the limit
    // of 0.5.
    settings.OverlapCheckHeight = 0.4f;
    EXPECT_TRUE(grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings));
    settings.OverlapCheckHeight = -1;
    // The limit is still 0.5 and the item still 0.6 tall, but the limit counts only as part of the
    // overlap test.
    settings.RespectNotOverlap = false;
    EXPECT_TRUE(grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings));
}

TEST_F(SnapSearch, OverlapAndVisibilityTestsRefuseBlockedCells) {
    Stuff& item = Item({0.25f, 0.2f, 0.25f});
    const auto& pose = *item.PossibleRotations()[0];
    auto& block = scene->CreateObject("Vase").AddComponent<engine::BoxCollider>();
    block.SetSize({0.5f, 0.5f, 0.5f});
    // Raised by half its height, the block stands on the shelf. It spans -0.125 to 0.375 on X and
    // Z, well clear of cell (2, 2), which ends at -0.5.
    block.GetTransform().SetPosition(CellCentre(5, 5) + Vector3(0, 0.25f, 0));
    SnapSettings settings = CellsOnly();
    settings.SearchRadius = 0;
    settings.RespectNotOverlap = true;
    EXPECT_FALSE(grid->LookForRotationClosestSnap(CellCentre(5, 5), pose, settings));
    EXPECT_TRUE(grid->LookForRotationClosestSnap(CellCentre(2, 2), pose, settings));

    auto& lamp = scene->CreateObject("Lamp").AddComponent<engine::BoxCollider>();
    lamp.SetSize({0.5f, 0.5f, 0.5f});
    // The lamp hangs from 0.75 to 1.25, above a 0.2 tall item, so it can block the view of the
    // cell but not overlap the item.
    lamp.GetTransform().SetPosition(CellCentre(7, 7) + Vector3(0, 1, 0));
    settings.RespectNotOverlap = false;
    settings.RespectVisibility = true;
    settings.SetDirectionToCamera({0, 1, 0});
    // Moving 0.5 along X is two cells, to (9, 7). That cell starts at X = 1.0, past the lamp's end
    // at 0.875.
    EXPECT_TRUE(grid->LookForRotationClosestSnap(CellCentre(7, 7) + Vector3(0.5f, 0, 0), pose, settings));
    EXPECT_FALSE(grid->LookForRotationClosestSnap(CellCentre(7, 7), pose, settings)) << "the lamp hides it";
    EXPECT_TRUE(grid->LookForRotationClosestSnap(CellCentre(2, 2), pose, settings));
}

TEST_F(SnapSearch, SlidingToAnEdgeLandsOnlyOnFreeCells) {
    Stuff& item = Item({0.25f, 0.2f, 0.25f});
    SnapSettings settings = CellsOnly();
    // An item slides only when the free run to an edge or neighbour is at most two cells. From (1,
    // 5) that holds to the left alone; below and above there are five and four free cells.
    settings.SnapToEdgeDistanceInCells = 2;
    settings.SearchRadius = 0;
    auto toLeft = shelf->LookForSnap(CellCentre(1, 5), item, settings);
    ASSERT_TRUE(toLeft);
    EXPECT_TRUE(SameArea(toLeft->cellsArea, {0, 5}, {0, 5})) << "one free cell to the left, eight to the right";
    EXPECT_TRUE(Near(toLeft->positionForHint, CellCentre(0, 5)));

    grid->OccupyCells(CellsArea({3, 5}, {3, 5}), false);
    grid->OccupyCells(CellsArea({5, 5}, {5, 5}), false);
    auto between = shelf->LookForSnap(CellCentre(4, 5), item, settings);
    EXPECT_TRUE(SameArea(between->cellsArea, {4, 5}, {4, 5})) << "no free cell either side: it stays";

    // Near a corner the item would slide left and down at once onto an occupied corner cell.
    grid->OccupyCells(CellsArea({0, 0}, {0, 0}), false);
    // From (1, 1) both (0, 1) and (1, 0) are free, but sliding on both axes would end on the taken
    // (0, 0). Only the slide along W is kept.
    auto corner = shelf->LookForSnap(CellCentre(1, 1), item, settings);
    ASSERT_TRUE(corner);
    EXPECT_TRUE(grid->CellIsFree(corner->cellsArea.bl.wi, corner->cellsArea.bl.hi));
    EXPECT_TRUE(SameArea(corner->cellsArea, {0, 1}, {0, 1}));
}

TEST_F(SnapSearch, HintsTakeTheFreePlaceNearestTheMiddle) {
    Stuff& item = Item({0.5f, 0.2f, 0.5f});
    const SnapSettings settings = CellsOnly();
    auto hint = grid->FindAnySnapping(item, settings);
    ASSERT_TRUE(hint);
    // The middle of ten columns is 10 / 2 = 5. A search centred on that cell would give (4, 4)-(5,
    // 5) instead, so the two ways of placing must not be mixed up.
    EXPECT_TRUE(SameArea(hint->cellsArea, {5, 5}, {6, 6})) << "the middle cell is the bottom-left corner";
    EXPECT_EQ(hint->rotation, item.PossibleRotations()[0]);
    grid->OccupyCells(grid->AllCellsArea(), false);
    EXPECT_FALSE(grid->FindAnySnapping(item, settings));
}

TEST_F(SnapSearch, AFloorGridTurnedAwayTurnsTheItemRoundOnceMore) {
    GridShelf& turned = Shelf(1, 1, {0, 10, 0});
    turned.GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    Stuff& item = Item({0.25f, 0.2f, 0.25f});
    const auto& poses = item.PossibleRotations();
    // Given the item and its poses, the grid adds a half turn to its own: 180 + 180 comes round to
    // 0. The overload that takes only a pose leaves the grid's 180 as it is.
    EXPECT_NEAR(turned.Grid()->GetWorldSnapRotation(item, *poses[0], &poses).EulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(turned.Grid()->GetWorldSnapRotation(*poses[0]).EulerAngles().y, 180, 1e-3f);
}

} // namespace
} // namespace stowly
