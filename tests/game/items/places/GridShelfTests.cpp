/*
 * Exercises grid shelves, whose cells are 0.25 wide: holes and areas on a board, occupying and
 * freeing cells, reservations for boxes and furniture, searches for the closest shelf, measured
 * height and dedication to certain items. Most expectations are cell addresses worked out from
 * world positions, with shelves centred on their object. A reservation or snap names a shelf and
 * an inclusive range of cells, and freeing uses that same range.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/items/places/ShelfArea.h"
#include "game/items/places/ShelfHole.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;
using testing::Near;
using testing::SameArea;

class GridShelfTest : public testing::PlacementTest {
protected:
    /// A shelf 2 x 1 (8 x 4 cells, cell 0 from x = -1, z = -0.5) with a child of `T` over the box `min`..`max`.
    template <class T>
    T& ShelfWithChild(const Vector3& min, const Vector3& max) {
        engine::SceneObject& object = scene->CreateObject("Board");
        auto& box = object.AddComponent<engine::BoxCollider>();
        // Half the thickness down puts the top of the board at y = 0, level with the shelf's own
        // position.
        box.SetCenter({0, -Board / 2, 0});
        box.SetSize({2, Board, 1});
        engine::SceneObject& child = object.CreateChild("Part");
        auto& shape = child.AddComponent<engine::BoxCollider>();
        // The collider is switched off but still gives the part its box; the hole test reads the
        // same corners back through Bounds().
        shape.SetEnabled(false);
        shape.SetCenter((min + max) * 0.5f);
        shape.SetSize(max - min);
        // Part and shelf are both added while the object is inactive, so they become active
        // together with the flag already set and the child in place.
        object.SetActive(false);
        T& part = child.AddComponent<T>();
        shelf = &object.AddComponent<GridShelf>();
        shelf->RespectVisibilty = false;
        object.SetActive(true);
        return part;
    }

    // Set by ShelfWithChild; it stays null in tests that build their shelves with Shelf.
    GridShelf* shelf = nullptr;
};

TEST_F(GridShelfTest, HolesBecomeInactiveCellsThatNothingTakes) {
    // Column 1 runs from x = -0.75 to -0.5 and the hole ends at -0.55, so a column that is covered
    // only in part is lost as well.
    ShelfWithChild<ShelfHole>({-1, -0.05f, -0.5f}, {-0.55f, 0.05f, 0.5f}); // columns 0 and 1
    SnappingGrid& grid = *shelf->Grid();
    ASSERT_EQ(grid.GridSize(), CellAddress(8, 4));
    EXPECT_EQ(grid.GetCellState(1, 3), CellState::Inactive);
    EXPECT_TRUE(grid.CellIsFree(2, 0));
    Stuff& item = Item({0.25f, 0.2f, 0.25f});
    SnapSettings settings = CellsOnly();
    // The search starts in the middle of cell (0, 1), inside the hole, so a result has to come
    // from a neighbouring free column.
    auto snap = shelf->LookForSnap(grid.GetCellWorldCenter(0, 1), item, settings);
    ASSERT_TRUE(snap);
    EXPECT_GE(snap->cellsArea.bl.wi, 2) << "the search steps past the hole";
    const engine::Bounds holeBox = shelf->GetComponentInChildren<ShelfHole>()->Bounds();
    EXPECT_TRUE(Near(holeBox.Min(), {-1, -0.05f, -0.5f}));
    EXPECT_TRUE(Near(holeBox.Max(), {-0.55f, 0.05f, 0.5f}));
}

TEST_F(GridShelfTest, AnItemAllowedOnlyInAnAreaIsValidWhileItsCellsLieInIt) {
    // Column 4 starts at x = 0 and column 7 ends at x = 1. The box stops 0.05 short of both, and
    // the two columns still belong to the area.
    ShelfArea& area = ShelfWithChild<ShelfArea>({0.05f, -0.05f, -0.5f}, {0.95f, 0.05f, 0.5f}); // columns 4..7
    EXPECT_TRUE(SameArea(area.GetCellsArea(), {4, 0}, {7, 3}));
    EXPECT_EQ(area.BaseShelf(), shelf);
    Stuff& item = Item({0.5f, 0.2f, 0.25f});
    item.TargetPlaces()->AddTargetShelf(area);
    SnapResult inside;
    inside.cellsArea = CellsArea({4, 1}, {5, 1});
    SnapResult across;
    // The item is two cells wide. Columns 3 and 4 straddle the area's edge, and one cell outside
    // is enough to refuse the place.
    across.cellsArea = CellsArea({3, 1}, {4, 1});
    EXPECT_TRUE(shelf->IsValidShelfForStuff(item, &inside));
    EXPECT_FALSE(shelf->IsValidShelfForStuff(item, &across));
    // Without a snap there are no cells to compare with the area, so the shelf as a whole is not
    // valid for this item.
    EXPECT_FALSE(shelf->IsValidShelfForStuff(item, nullptr));
    EXPECT_FALSE(area.CanReceiveStuff(item)) << "an area takes nothing itself";
}

TEST_F(GridShelfTest, OccupyAndFreeFollowTheSnapsPose) {
    GridShelf& board = Shelf(1, 1);
    Stuff& item = Item({0.25f, 0.5f, 0.25f}, true);
    SnapResult snap;
    snap.cellsArea = CellsArea({1, 1}, {1, 2});
    // This pose lays the 0.5 tall item down, which is why it covers two cells in a row. The item
    // itself is never turned, so the side mark must come from the snap's rotation.
    snap.rotation = item.PossibleRotations()[2];
    board.OccupyCells(snap, &item);
    EXPECT_TRUE(board.Grid()->CellIsOccupiedBySideObject(1, 2));
    // No item is passed: the snap alone says which cells to release.
    board.FreeCells(snap, nullptr);
    EXPECT_FALSE(board.Grid()->HasOccupiedCells());
    EXPECT_TRUE(board.ContainsArea(snap.cellsArea));
    // A 1 x 1 shelf has cells 0 to 3 each way, so this area shares cell (3, 3) with it but sticks
    // out by one. Partial overlap does not count as contained.
    EXPECT_FALSE(board.ContainsArea(CellsArea({3, 3}, {4, 4})));
}

TEST_F(GridShelfTest, BoxesReserveFreeCellsOnTheClosestShelfAndReleaseThem) {
    GridShelf& near = Shelf(2, 2, {0, 0, 0});
    Shelf(2, 2, {0, 3, 0});
    // The box only stands for the owner of the reservation; where it goes is decided by the bounds
    // passed next to it.
    engine::SceneObject& box = scene->CreateObject("Box");
    // A 0.5 box whose bottom centre stands on the middle of the lower shelf, over cells (3, 3)-(4, 4).
    const engine::Bounds bounds({0.0f, 0.25f, 0.0f}, {0.5f, 0.5f, 0.5f});
    auto first = GridShelf::TryToOccupyAreaInCloseShelf(box, bounds, 0.5f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shelf.Get(), static_cast<IShelf*>(&near));
    EXPECT_TRUE(SameArea(first->cellsArea, {3, 3}, {4, 4}));
    // The same bounds are asked for again while their cells are taken, so the search has to move
    // to other cells instead of sharing them.
    auto second = GridShelf::TryToOccupyAreaInCloseShelf(box, bounds, 0.5f);
    ASSERT_TRUE(second);
    EXPECT_FALSE(first->cellsArea.Overlaps(second->cellsArea)) << "only free cells are taken";
    GridShelf::TryToFreeArea(first);
    GridShelf::TryToFreeArea(second);
    // A null reservation is accepted and does nothing, so callers need not check whether the
    // earlier search succeeded.
    GridShelf::TryToFreeArea(nullptr);
    EXPECT_FALSE(near.Grid()->HasOccupiedCells());
    // These bounds lie far more than 0.5 from both shelves, so there is nothing to reserve and the
    // result is empty.
    EXPECT_FALSE(GridShelf::TryToOccupyAreaInCloseShelf(box, engine::Bounds({9, 9, 9}, {1, 1, 1}), 0.5f));
}

TEST_F(GridShelfTest, FurnitureReservationsMayOverlapAndIgnoreWhatStandsThere) {
    GridShelf& floor = Shelf(2, 2);
    engine::SceneObject& sofa = scene->CreateObject("Sofa");
    engine::SceneObject& table = scene->CreateObject("Table");
    // One cell inside the sofa's footprint is taken beforehand, to show that a furniture
    // reservation goes ahead regardless.
    floor.Grid()->OccupyCells(CellsArea({2, 2}, {2, 2}), false);
    // The sofa spans -0.7 to 0.2 on both axes, which touches cells 1 to 4. The table below spans
    // -0.2 to 0.7 and touches cells 3 to 6, so the two share cells 3 and 4.
    const auto a = GridShelf::OccupyShelfsInBounds(engine::Bounds({-0.25f, 0, -0.25f}, {0.9f, 0.2f, 0.9f}), sofa);
    const auto b = GridShelf::OccupyClosestShelfInRadius({0.25f, 0, 0.25f}, 1,
                                                         engine::Bounds({0.25f, 0, 0.25f}, {0.9f, 0.2f, 0.9f}), table);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(a[0].area.Overlaps(b[0].area));
    // Cells keep no count of how many reservations cover them. Clearing the sofa's area also opens
    // (3, 3), which the table touches too, while (5, 5) belongs to the table alone and stays
    // taken.
    floor.Grid()->FreeCells(a[0].area);
    EXPECT_TRUE(floor.Grid()->CellIsFree(3, 3)) << "freeing one frees its whole area";
    EXPECT_FALSE(floor.Grid()->CellIsFree(5, 5));
}

TEST_F(GridShelfTest, TheClosestValidSnapInARadiusKeepsTheCallersRotation) {
    GridShelf& low = Shelf(1, 1, {0, 0, 0});
    GridShelf& high = Shelf(1, 1, {0, 1, 0});
    engine::SceneObject& box = scene->CreateObject("Crate");
    box.GetTransform().SetEulerAngles({0, 90, 0});
    SnapSettings settings = CellsOnly();
    // The size is not turned with the crate: 0.5 along x gives two cells and 0.25 along z gives
    // one, even at 90 degrees. The point x = 0.1 lies in cell 2, and the pair takes cells 1 and 2.
    auto snap = GridShelf::LookForClosestValidSnapInRadius(box, {0.1f, 0.2f, 0.1f}, {0.5f, 0.5f, 0.25f}, 2,
                                                           ShelfOrientation::Floor, settings);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->shelf.Get(), static_cast<IShelf*>(&low)) << "0.2 above the low shelf, 0.8 below the high one";
    EXPECT_TRUE(SameArea(snap->cellsArea, {1, 2}, {2, 2})) << "2 x 1 cells, the even width leaning low";
    EXPECT_TRUE(Near(snap->snapRotation, {0, 90, 0}));
    // Cells 1 and 2 run from x = -0.25 to 0.25 and cell 2 from z = 0 to 0.25, so the middle of the
    // area is (0, 0.125).
    EXPECT_TRUE(Near(snap->positionForHint, {0, 0, 0.125f}));
    (void)high;
}

TEST_F(GridShelfTest, TheClosestValidSnapOverTheSceneTakesTheNearestShelfWithRoom) {
    GridShelf& near = Shelf(1, 1, {0, 0, 0});
    GridShelf& far = Shelf(1, 1, {3, 0, 0});
    far.GetSceneObject().GetTransform().SetEulerAngles({0, 90, 0});
    const Vector3 size(0.5f, 0.5f, 0.25f);
    // The point lies 0.4 past the near shelf's edge at x = 0.5 and 1.6 before the far one's at
    // 2.5. It need not be above a shelf to find one.
    auto snap = GridShelf::LookForClosestValidSnap({0.9f, 0.1f, 0}, {0, 90, 0}, size);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->shelf.Get(), static_cast<IShelf*>(&near));
    EXPECT_TRUE(Near(snap->snapRotation, {0, 90, 0})) << "the angles asked for, not the shelf's";
    ASSERT_TRUE(snap->rotation);
    EXPECT_EQ(snap->rotation->orientation, ShelfOrientation::Floor);

    near.Grid()->OccupyCells(near.Grid()->AllCellsArea(), false);
    snap = GridShelf::LookForClosestValidSnap({0.9f, 0.1f, 0}, {0, 90, 0}, size);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->shelf.Get(), static_cast<IShelf*>(&far)) << "a full shelf gives way to one further off";
    // With both shelves full no candidate is left, and the search returns nothing instead of
    // offering taken cells.
    far.Grid()->OccupyCells(far.Grid()->AllCellsArea(), false);
    EXPECT_FALSE(GridShelf::LookForClosestValidSnap({0.9f, 0.1f, 0}, {0, 90, 0}, size));
}

TEST_F(GridShelfTest, TheMeasuredHeightReachesTheBoardAboveAndNeverFallsUnderOneCell) {
    struct Case {
        float boardBottom; // above the shelf's position; 0 for no board
        float expected;
    };
    // A board 1.0 up gives exactly that height. One at 0.2 would leave less than a 0.25 cell, so
    // the height stops at 0.251. With no board the default applies.
    const Case cases[] = {{1.0f, 1.0f}, {0.2f, 0.251f}, {0, GridShelf::DefaultMaxHeight}};
    float x = 0;
    for (const Case& c : cases) {
        x += 5; // side by side, so that no board hangs over another shelf
        GridShelf& board = Shelf(1, 1, {x, 0, 0});
        if (c.boardBottom > 0) {
            engine::SceneObject& above = scene->CreateObject("Above");
            // The board is 0.1 thick, so its centre sits 0.05 above the wanted underside.
            above.GetTransform().SetPosition({x, c.boardBottom + 0.05f, 0});
            above.AddComponent<engine::BoxCollider>().SetSize({1, 0.1f, 1});
        }
        // Called once the board above is in place, since the height is measured from what is
        // there. The result must reach both the shelf and its grid.
        board.CalculateMaxHeight();
        EXPECT_NEAR(board.MaxHeight, c.expected, 1e-4f) << "board at " << c.boardBottom;
        EXPECT_NEAR(board.Grid()->MaxHeight(), c.expected, 1e-4f);
    }
}

TEST_F(GridShelfTest, DedicatedShelvesTakeOnlyTheirItems) {
    GridShelf& board = Shelf(1, 1);
    Stuff& mine = Item({0.25f, 0.25f, 0.25f});
    Stuff& other = Item({0.25f, 0.25f, 0.25f});
    EXPECT_TRUE(board.CanReceiveStuff(other));
    // Before this call the shelf has no dedication and takes either item; afterwards the list
    // admits only the item in it, even against one of equal size.
    board.SetDedicatedTo({engine::Ref<Stuff>(&mine)});
    EXPECT_TRUE(board.CanReceiveStuff(mine));
    EXPECT_FALSE(board.CanReceiveStuff(other));
}

} // namespace
} // namespace stowly
