/*
 * Starts a level whose room holds a pouf placed as an item and a standing cupboard, then checks
 * who owns the floor cells. The fixture builds the room, floor and stage but leaves the Level
 * component off, so a test can furnish the room before StartLevel sets everything going. The pouf
 * must release its cells and lose its item component, while the cupboard takes the cells beneath
 * it.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "game/items/extensions/FurnitureStuff.h"
#include "game/level/Level.h"
#include "game/level/Room.h"
#include "game/level/furniture/Furniture.h"
#include "game/level/stages/StowlyStage.h"
#include "tests/game/items/ExtendedItemScene.h"
#include "tests/game/level/LevelFixture.h"

namespace stowly {
namespace {

/// A level of one room with a 4 by 4 floor (cells 0.25 wide from x = -2 and z = -2) and a box-emptying stage.
class StowlyStageRun : public testing::ExtendedItemTest {
protected:
    // The save instance is set before any game object is created, so the level later works on this
    // record and not on one left by another test.
    void SetUp() override {
        ExtendedItemTest::SetUp();
        save = std::make_shared<GameSaveData>();
        testing::SaveInstaller::SetInstance(save, "GameSaveData");
        root = &scene->CreateObject("Level");
        room = &scene->CreateObject("Room");
        room->SetParent(root, false);
        room->AddComponent<Room>();
        floor = &Shelf(4, 4);
        floor->GetSceneObject().SetParent(room, true);
        engine::SceneObject& stageObject = scene->CreateObject("Stowly");
        stageObject.SetParent(root, false);
        stageObject.AddComponent<StowlyStage>();
    }

    // Adding the Level last lets it find the finished room. The single frame that follows is all
    // the test grants for the cells to change hands.
    void StartLevel() {
        root->AddComponent<Level>();
        engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    }

    std::shared_ptr<GameSaveData> save;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* room = nullptr;
    GridShelf* floor = nullptr;
};

TEST_F(StowlyStageRun, FurniturePlacedAsAnItemGivesBackItsCellsAndFurnitureClaimsTheCellsItStandsOn) {
    // A pouf dropped in the corner as an item, holding the corner's cells.
    Stuff& pouf = ItemWith<FurnitureStuff>({0.5f, 0.5f, 0.5f});
    // Parented to the room, so the pouf belongs to the level when it starts.
    pouf.GetSceneObject().SetParent(room, true);
    auto snap = std::make_shared<SnapResult>();
    snap->shelf = engine::Ref<IShelf>(floor);
    snap->cellsArea = CellsArea({0, 0}, {1, 1});
    snap->rotation = pouf.PossibleRotations().front();
    pouf.SetCurrentSnap(snap);
    // The grid is marked by hand to match the snap. A 0.5 pouf covers two cells of 0.25 each way,
    // (0, 0) to (1, 1); if they were free from the outset, the later checks would pass without
    // anything being given back.
    floor->Grid()->OccupyCells(snap->cellsArea, false);
    // A cupboard standing on the middle of the floor.
    engine::SceneObject& cupboard = scene->CreateObject("Cupboard");
    cupboard.SetParent(room, false);
    cupboard.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh({1, 1, 1}, {0, 0.5f, 0}));
    cupboard.AddComponent<engine::MeshRenderer>();
    cupboard.AddComponent<Furniture>();
    // Both are taken before the start because the component does not outlive it: `held` turns
    // false when the pouf stops being an item, while its scene object remains and can still be
    // asked for components. The `pouf` reference must not be used after StartLevel.
    const engine::Ref<Stuff> held(&pouf);
    engine::SceneObject& poufObject = pouf.GetSceneObject();

    StartLevel();

    EXPECT_TRUE(floor->Grid()->CellIsFree(0, 0)) << "the item's cells are given back";
    EXPECT_TRUE(floor->Grid()->CellIsFree(1, 1));
    // The cupboard spans -0.5 to 0.5 on both axes. Cell 8 begins at -2 + 8 * 0.25 = 0, so it lies
    // wholly beneath.
    EXPECT_FALSE(floor->Grid()->CellIsFree(8, 8)) << "the cupboard claims the cells under it";
    EXPECT_FALSE(held) << "the pouf is no item any more";
    EXPECT_EQ(poufObject.GetComponent<FurnitureStuff>(), nullptr);
}

} // namespace
} // namespace stowly
