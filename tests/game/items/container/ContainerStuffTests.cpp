/*
 * Checks how a container hands out slots made from its child objects. LookForSnap proposes a slot
 * whose mesh name matches the piece, OccupyCells records the piece there, and later lookups and
 * CanReceiveStuff depend on that record. The slot number travels in cellsArea.bl.wi, so the area
 * of a snap tells the container which slot is meant.
 */
#include <gtest/gtest.h>

#include "game/items/container/ContainerStuff.h"
#include "game/items/extensions/StackableStuff.h"
#include "tests/game/items/ExtendedItemScene.h"

namespace stowly {
namespace {

class ContainerStuffTest : public testing::ExtendedItemTest {
protected:
    /// A box item with slots named by `slots`' meshes, 0.3 apart.
    Stuff& Caddy(std::initializer_list<const char*> slots, bool single = false) {
        return ItemWith<ContainerStuff>({1, 0.3f, 0.5f}, [slots, single](ContainerStuff& caddy) {
            caddy.SingleContentMode = single;
            float x = -0.3f;
            for (const char* mesh : slots) {
                engine::SceneObject& slot = caddy.GetSceneObject().CreateChild(mesh);
                auto shape = BoxMesh({0.2f, 0.2f, 0.2f});
                // The mesh name is the key: Piece passes a name for its own mesh, so a jar fits a
                // jar slot.
                shape->SetName(mesh);
                slot.AddComponent<engine::MeshFilter>().SetSharedMesh(shape);
                slot.GetTransform().SetLocalPosition({x, 0.1f, 0});
                x += 0.3f;
            }
        });
    }
    Stuff& Piece(const char* mesh) {
        return ItemWith<StackableStuff>(
            {0.2f, 0.2f, 0.2f}, [](StackableStuff& s) { s.StackableType = StackType::Bowls; }, mesh);
    }
    static ContainerStuff& Slots(Stuff& stuff) { return *stuff.GetComponent<ContainerStuff>(); }
};

TEST_F(ContainerStuffTest, TheFirstFreeSlotOfTheShapeIsTakenAndFoundAgain) {
    Stuff& caddy = Caddy({"jar", "jar", "lid"});
    ContainerStuff& slots = Slots(caddy);
    ASSERT_EQ(slots.Contents().size(), 3U);
    Stuff& first = Piece("jar");
    SnapSettings settings = CellsOnly();
    auto snap = slots.LookForSnap({}, first, settings);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->cellsArea.bl.wi, 0);
    slots.OccupyCells(*snap, &first);
    // A slot held by the asking piece does not count as taken, so the first jar is offered slot 0
    // again while another jar gets slot 1.
    EXPECT_EQ(slots.LookForSnap({}, first, settings)->cellsArea.bl.wi, 0);
    EXPECT_EQ(slots.LookForSnap({}, Piece("jar"), settings)->cellsArea.bl.wi, 1);
    EXPECT_EQ(first.GetExtension<StackableStuff>()->MaxStackSize(), 1);
    EXPECT_FALSE(slots.CanReceiveStuff(Piece("mug")));
}

TEST_F(ContainerStuffTest, SingleContentTakesOneItemOnly) {
    Stuff& caddy = Caddy({"jar", "jar"}, true);
    ContainerStuff& slots = Slots(caddy);
    Stuff& first = Piece("jar");
    SnapSettings settings = CellsOnly();
    slots.OccupyCells(*slots.LookForSnap({}, first, settings), &first);
    // The second jar slot is still free, so the refusal comes from SingleContentMode and not from
    // lack of room.
    EXPECT_FALSE(slots.CanReceiveStuff(Piece("jar")));
}

TEST_F(ContainerStuffTest, APieceCarryingAStackIsRefused) {
    Stuff& caddy = Caddy({"jar"});
    Stuff& jar = Piece("jar");
    Stuff& onTop = Piece("jar");
    StandIn(jar);
    StandIn(onTop);
    onTop.GetSceneObject().SetParent(&jar.GetSceneObject());
    // Counts the jar just parented on top. The container's jar slot is empty and matches, so the
    // missing snap is due to the stack.
    jar.GetExtension<StackableStuff>()->CalculateStackSize();
    SnapSettings settings = CellsOnly();
    EXPECT_FALSE(Slots(caddy).LookForSnap({}, jar, settings));
}

TEST_F(ContainerStuffTest, SlotsOutsideTheListAreIgnored) {
    Stuff& caddy = Caddy({"jar"});
    ContainerStuff& slots = Slots(caddy);
    SnapResult outside;
    // Index -1 names no slot. Both calls must leave slot 0 empty, and FreeCells also gets a null
    // item.
    outside.cellsArea = CellsArea({-1, -1}, {-1, -1});
    slots.OccupyCells(outside, &Piece("jar"));
    slots.FreeCells(outside, nullptr);
    EXPECT_FALSE(slots.ContainsArea(outside.cellsArea));
    EXPECT_FALSE(slots.Contents()[0].occupiedStuff);
}

} // namespace
} // namespace stowly
