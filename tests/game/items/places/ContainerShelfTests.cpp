/*
 * Checks how a tray of named slots matches items to slots, reserves a slot and locks what belongs
 * in it. The fixture builds a tray whose child meshes are the slots, and pieces whose mesh names
 * decide which slot is their own. Tests ask LookForSnap for a place, hand the result to
 * OccupyCells or FreeCells where a reservation matters, then read back the tray or the item.
 */
#include <gtest/gtest.h>

#include "game/items/extensions/StackableStuff.h"
#include "game/items/places/ContainerShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "tests/game/items/ExtendedItemScene.h"

namespace stowly {
namespace {

using engine::Vector3;

class ContainerShelfTest : public testing::ExtendedItemTest {
protected:
    /// A tray with one slot per mesh name, 0.5 apart along x.
    ContainerShelf& Tray(std::initializer_list<const char*> slots, bool userChoice = false) {
        engine::SceneObject& object = scene->CreateObject("Tray");
        float x = 0;
        for (const char* mesh : slots) {
            engine::SceneObject& slot = object.CreateChild(mesh);
            auto shape = BoxMesh({0.25f, 0.1f, 0.25f});
            // Piece passes the same kind of name for its own shape, so equal strings make an item
            // and a slot belong together.
            shape->SetName(mesh);
            slot.AddComponent<engine::MeshFilter>().SetSharedMesh(shape);
            slot.GetTransform().SetLocalPosition({x, 0, 0});
            x += 0.5f;
        }
        // The component is added while the object is inactive, so that both flags are in place
        // before the tray becomes active.
        object.SetActive(false);
        ContainerShelf& tray = object.AddComponent<ContainerShelf>();
        tray.RespectVisibilty = false;
        tray.AllowUserChoice = userChoice;
        object.SetActive(true);
        return tray;
    }
    Stuff& Piece(const char* mesh) {
        // Every piece has the same stack type whatever its mesh, so only the mesh name tells a
        // fork from a spoon here.
        return ItemWith<StackableStuff>(
            {0.25f, 0.1f, 0.25f}, [](StackableStuff& s) { s.StackableType = StackType::Cups; }, mesh);
    }
};

TEST_F(ContainerShelfTest, ASecondItemOfOneShapeIsOfferedTheTakenSlotAndGetsNoSnap) {
    ContainerShelf& tray = Tray({"fork", "knife"});
    ASSERT_EQ(tray.Contents().size(), 2U);
    Stuff& first = Piece("fork");
    Stuff& second = Piece("fork");
    SnapSettings settings = CellsOnly();
    auto snap = tray.LookForSnap({}, first, settings);
    ASSERT_TRUE(snap);
    // Slots are numbered along the width and an area includes both corners, so the fork slot, the
    // first one, is {0, 0} to {0, 0}.
    EXPECT_EQ(snap->cellsArea, CellsArea({0, 0}, {0, 0}));
    tray.OccupyCells(*snap, &first);
    EXPECT_TRUE(tray.LookForSnap({}, first, settings)) << "an item finds its own slot again";
    EXPECT_TRUE(tray.CanReceiveStuff(second));
    // CanReceiveStuff still says yes because a slot of that shape exists. The search then finds
    // only the taken fork slot and gives up; the free knife slot is no substitute.
    EXPECT_FALSE(tray.LookForSnap({}, second, settings));
    EXPECT_FALSE(tray.CanReceiveStuff(Piece("spoon")));
}

TEST_F(ContainerShelfTest, UserChoiceTakesTheSlotNearTheFingerTurnedLikeTheItemsOwn) {
    ContainerShelf& tray = Tray({"fork", "knife"}, true);
    // Only the knife's slot is turned. The fork lands there because x = 0.5 is its position, yet
    // gets angle 0, which shows that the rotation comes from the fork's own slot.
    tray.Contents()[1].transfrom->SetLocalEulerAngles({0, 90, 0});
    Stuff& fork = Piece("fork");
    SnapSettings settings = CellsOnly();
    auto snap = tray.LookForSnap({0.5f, 0, 0}, fork, settings);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->cellsArea.bl.wi, 1);
    EXPECT_TRUE(testing::Near(snap->snapRotation, {0, 0, 0}));
}

TEST_F(ContainerShelfTest, AStackOfTwoIsRefusedAndWhatIsHeldNoLongerStacks) {
    ContainerShelf& tray = Tray({"cup"});
    Stuff& cup = Piece("cup");
    Stuff& onTop = Piece("cup");
    StandIn(cup);
    StandIn(onTop);
    onTop.GetSceneObject().SetParent(&cup.GetSceneObject());
    // The stack size is worked out again after each change of parent, so the search sees two cups
    // first and then one.
    cup.GetExtension<StackableStuff>()->CalculateStackSize();
    SnapSettings settings = CellsOnly();
    EXPECT_FALSE(tray.LookForSnap({}, cup, settings));
    onTop.GetSceneObject().SetParent(nullptr);
    cup.GetExtension<StackableStuff>()->CalculateStackSize();
    auto snap = tray.LookForSnap({}, cup, settings);
    ASSERT_TRUE(snap);
    tray.OccupyCells(*snap, &cup);
    EXPECT_EQ(cup.GetExtension<StackableStuff>()->MaxStackSize(), 1);
    EXPECT_TRUE(tray.IsCompleted());
}

TEST_F(ContainerShelfTest, OnlyAnItemThatBelongsThereIsLockedAndFreeingUnlocksIt) {
    ContainerShelf& tray = Tray({"cup", "cup"});
    Stuff& stray = Piece("cup");
    Stuff& own = Piece("cup");
    own.TargetPlaces()->AddTargetShelf(tray);
    // A target list that names some other shelf makes the tray a wrong place for this cup, though
    // its shape fits.
    stray.TargetPlaces()->AddTargetShelf(Shelf(1, 1, {5, 0, 0}));
    SnapSettings settings = CellsOnly();
    // Two slots share the name "cup", so one is still free for the second cup after this one is
    // placed.
    auto strayAt = tray.LookForSnap({}, stray, settings);
    tray.OccupyCells(*strayAt, &stray);
    EXPECT_FALSE(stray.DefaultView()->Collider()->IsTrigger()) << "a misplaced item can still be taken out";
    auto ownAt = tray.LookForSnap({}, own, settings);
    ASSERT_TRUE(ownAt);
    tray.OccupyCells(*ownAt, &own);
    EXPECT_TRUE(own.DefaultView()->Collider()->IsTrigger());
    tray.FreeCells(*ownAt, &own);
    EXPECT_FALSE(own.DefaultView()->Collider()->IsTrigger());
}

TEST_F(ContainerShelfTest, AnAreaOutsideTheSlotsChangesNothing) {
    ContainerShelf& tray = Tray({"cup"});
    SnapResult outside;
    // The tray has a single slot at index 0, so index 3 names nothing. Occupying and freeing must
    // both leave that slot as it was.
    outside.cellsArea = CellsArea({3, 3}, {3, 3});
    Stuff& cup = Piece("cup");
    tray.OccupyCells(outside, &cup);
    tray.FreeCells(outside, &cup);
    EXPECT_FALSE(tray.ContainsArea(outside.cellsArea));
    EXPECT_TRUE(tray.Contents()[0].IsFree());
}

} // namespace
} // namespace stowly
