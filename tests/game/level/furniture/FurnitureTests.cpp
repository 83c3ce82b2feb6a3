#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/doors/Door.h"
#include "game/level/furniture/Furniture.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;

class FurnitureTest : public testing::PlacementTest {
protected:
    /// A cube of 1 on the floor at the origin whose door, a board in front of it, swings 1.2 towards -z when open.
    Furniture& CupboardWithDoor() {
        engine::SceneObject& piece = scene->CreateObject("Cupboard");
        piece.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh({1, 1, 1}, {0, 0.5f, 0}));
        piece.AddComponent<engine::MeshRenderer>();
        engine::SceneObject& board = piece.CreateChild("Door");
        board.GetTransform().SetLocalPosition({0, 0, -0.6f});
        board.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh({1, 1, 0.2f}, {0, 0.5f, 0}));
        board.AddComponent<engine::MeshRenderer>();
        board.SetActive(false);
        door = &board.AddComponent<Door>();
        door->closePosition = {0, 0, -0.6f};
        door->openPosition = {0, 0, -1.8f};
        board.SetActive(true);
        return piece.AddComponent<Furniture>();
    }

    Door* door = nullptr;
};

TEST_F(FurnitureTest, AnOpenDoorIsShutWhileThePieceMeasuresItsCellsAndOpenedAgain) {
    GridShelf& floor = Shelf(4, 4);
    Furniture& cupboard = CupboardWithDoor();
    door->Open();
    ASSERT_TRUE(door->IsOpen());
    cupboard.OccupyShelfs();
    ASSERT_FALSE(cupboard.OccupiedAreas().empty());
    // Cells are 0.25 wide from x = -2 and z = -2: cell 8 lies right of the centre, cell 2 between the open door and
    // the piece, cell 5 under the shut door.
    EXPECT_TRUE(floor.Grid()->CellIsFree(8, 2)) << "the open door's sweep is not the piece's";
    EXPECT_FALSE(floor.Grid()->CellIsFree(8, 5));
    EXPECT_TRUE(door->IsOpen()) << "a door that stood open is opened again";
    EXPECT_EQ(door->GetTransform().LocalPosition().z, -1.8f);
}

TEST_F(FurnitureTest, AShutDoorStaysShut) {
    Shelf(4, 4);
    Furniture& cupboard = CupboardWithDoor();
    cupboard.OccupyShelfs();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(door->GetTransform().LocalPosition().z, -0.6f);
}

} // namespace
} // namespace stowly
