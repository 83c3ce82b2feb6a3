/*
 * Checks when one stackable item accepts another and how a pile is measured. A pile is a chain of
 * scene objects in which the lower item is the parent of the one above, and CalculateStackSize
 * counts that chain. CanReceiveStuff depends on type, placement and the summed sizes. LookForSnap
 * gives the position, and OccupyCells and FreeCells change what still fits and which poses stay
 * enabled.
 */
#include <gtest/gtest.h>

#include "game/items/extensions/StackableStuff.h"
#include "tests/game/items/ExtendedItemScene.h"

namespace stowly {
namespace {

using engine::Vector3;

class StackableStuffTest : public testing::ExtendedItemTest {
protected:
    Stuff& Plate(StackType type = StackType::Plates, bool toCentre = false) {
        return ItemWith<StackableStuff>({0.5f, 0.1f, 0.5f}, [type, toCentre](StackableStuff& stack) {
            stack.StackableType = type;
            stack.StackToCenter = toCentre;
        });
    }
    /// A chain of `count` plates, each the child of the one below; returns the bottom one, standing upright.
    Stuff& Pile(int count) {
        Stuff& bottom = Plate();
        StandIn(bottom);
        Stuff* below = &bottom;
        for (int i = 1; i < count; ++i) {
            Stuff& next = Plate();
            StandIn(next);
            // Plates are 0.1 high, so this rests the next one exactly on the plate below.
            next.GetTransform().SetPosition(below->GetTransform().Position() + Vector3(0, 0.1f, 0));
            next.GetSceneObject().SetParent(&below->GetSceneObject());
            below = &next;
        }
        // Has to follow the loop, since the count must cover the finished chain.
        bottom.GetExtension<StackableStuff>()->CalculateStackSize();
        return bottom;
    }
    static StackableStuff& Stack(Stuff& stuff) { return *stuff.GetExtension<StackableStuff>(); }
};

TEST_F(StackableStuffTest, TwoPilesMergeOnlyWhileTheyHoldAtMostEight) {
    Stuff& four = Pile(4);
    Stuff& otherFour = Pile(4);
    Stuff& five = Pile(5);
    EXPECT_EQ(Stack(four).StackSize(), 4);
    EXPECT_TRUE(Stack(four).CanReceiveStuff(otherFour));
    EXPECT_FALSE(Stack(five).CanReceiveStuff(otherFour)) << "5 + 4 > 8";
}

TEST_F(StackableStuffTest, OnlyAnUprightPlacedItemOfTheSameTypeTakesAPiece) {
    Stuff& plate = Plate();
    Stuff& piece = Plate();
    Stuff& book = Plate(StackType::Books);
    EXPECT_FALSE(Stack(plate).CanReceiveStuff(piece)) << "not placed";
    StandIn(plate);
    EXPECT_TRUE(Stack(plate).CanReceiveStuff(piece));
    EXPECT_FALSE(Stack(plate).CanReceiveStuff(book));
    Stuff& plain = Item({0.25f, 0.1f, 0.25f});
    EXPECT_FALSE(Stack(plate).CanReceiveStuff(plain));
}

TEST_F(StackableStuffTest, ACentredStackTakesOnePieceRaisedByItsOffset) {
    Stuff& base = ItemWith<StackableStuff>({0.5f, 0.1f, 0.5f}, [](StackableStuff& stack) {
        stack.StackableType = StackType::Cups;
        stack.StackToCenter = true;
        stack.YOffset = 0.5f;
    });
    StandIn(base);
    base.GetTransform().SetPosition({0, 0, 0});
    Stuff& cup = ItemWith<StackableStuff>({0.25f, 0.2f, 0.25f},
                                          [](StackableStuff& stack) { stack.StackableType = StackType::Cups; });
    SnapSettings settings = CellsOnly();
    // The point is 0.2 off centre in x and z, yet the snap is expected at x = z = 0. It takes the
    // whole grid, which leaves no cell for a second cup.
    auto snap = Stack(base).LookForSnap({0.2f, 0.05f, 0.2f}, cup, settings);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->shelf.Get(), static_cast<IShelf*>(&Stack(base)));
    EXPECT_EQ(snap->cellsArea, Stack(base).Grid()->AllCellsArea());
    const float top = Stack(base).Grid()->GetCenterPosition().y;
    // The cup is 0.2 high: half of it, 0.1, lifts its centre above the top, and YOffset 0.5 times
    // the height adds another 0.1.
    EXPECT_TRUE(testing::Near(snap->snapPosition, {0, top + 0.1f + 0.5f * 0.2f, 0}, 1e-3f));
    Stack(base).OccupyCells(*snap, &cup);
    Stuff& second = ItemWith<StackableStuff>({0.25f, 0.2f, 0.25f},
                                             [](StackableStuff& stack) { stack.StackableType = StackType::Cups; });
    EXPECT_FALSE(Stack(base).CanReceiveStuff(second));
}

TEST_F(StackableStuffTest, AnItemInAContainerStacksNothing) {
    Stuff& plate = Plate();
    StandIn(plate);
    // Lowers the limit to 1, and the recount below does not raise it again.
    Stack(plate).DisallowStack();
    Stuff& piece = Plate();
    Stack(plate).CalculateStackSize();
    Stack(piece).CalculateStackSize();
    EXPECT_FALSE(Stack(plate).CanReceiveStuff(piece)) << "1 + 1 > 1";
}

TEST_F(StackableStuffTest, ALoadedStackIsNeverPickedUpOntoItsSide) {
    Stuff& plate = ItemWith<StackableStuff>({0.5f, 0.1f, 0.5f},
                                            [](StackableStuff& stack) { stack.StackableType = StackType::Books; });
    // A side-lying pose of the item's own: the test adds it as an item allowed on its side would have.
    plate.AddPossibleRotation(ShelfOrientation::Floor, ShelfOrientation::Wall_XY, plate.DefaultView());
    StandIn(plate);
    // Poses are enabled or disabled when a drag starts, so the event is raised again after each
    // change to the cells.
    plate.DragStarted.Raise(plate);
    EXPECT_TRUE(plate.PossibleRotations().back()->enabled);
    SnapResult piece;
    piece.cellsArea = CellsArea({0, 0}, {0, 0});
    // Even with a null item the cell counts as taken, which is enough to make the plate loaded.
    Stack(plate).OccupyCells(piece, nullptr);
    plate.DragStarted.Raise(plate);
    EXPECT_FALSE(plate.PossibleRotations().back()->enabled);
    Stack(plate).FreeCells(piece, nullptr);
    plate.DragStarted.Raise(plate);
    EXPECT_TRUE(plate.PossibleRotations().back()->enabled);
}

TEST_F(StackableStuffTest, HeightsCoverTheChainAndReportAMissingItem) {
    Stuff& bottom = Pile(3);
    StackableStuff& stack = Stack(bottom);
    EXPECT_EQ(stack.GetCurrentStackSize(), 3);
    EXPECT_GT(stack.GetSelfPlusUpperStackHeight(), stack.GetUpperStackHeightWithoutSelf());
    EXPECT_FLOAT_EQ(Stack(*stack.Above()->Above()->BaseStuff()).GetUpperStackHeightWithoutSelf(), 0);
    // The overlap check has to reach as high as the whole pile, not just the bottom plate.
    EXPECT_FLOAT_EQ(bottom.SearchSnapSettings().OverlapCheckHeight, stack.GetSelfPlusUpperStackHeight());

    engine::SceneObject& loose = scene->CreateObject("Loose");
    // This object has no Stuff, and the height query reports that as -1, a value no real height
    // can take.
    StackableStuff& orphan = loose.AddComponent<StackableStuff>();
    EXPECT_FLOAT_EQ(orphan.GetBottomStackHeight(), -1);
}

} // namespace
} // namespace stowly
