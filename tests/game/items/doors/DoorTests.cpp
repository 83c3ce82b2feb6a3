/*
 * Drives drawers through taps, frames and save data and checks which state they end in, 0 for
 * closed or 1 for open. A tap starts a move that needs frames to finish, while loading a state
 * applies it without one. An open lock door refuses the tap, and a placed item met on the way out
 * sends the drawer back.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/items/doors/Door.h"
#include "game/records/level/LevelData.h"
#include "tests/game/items/ExtendedItemScene.h"

namespace stowly {
namespace {

using engine::Vector3;

class DoorTest : public testing::ExtendedItemTest {
protected:
    /// A drawer 1 x 0.5 x 1 that slides from the origin to `open` (both rotations zero).
    Door& Drawer(Vector3 open = {0, 0, -1}) {
        engine::SceneObject& object = scene->CreateObject("Drawer");
        object.AddComponent<engine::BoxCollider>().SetSize({1, 0.5f, 1});
        // The object stays inactive until openPosition is set, so Door does not become active with
        // a default target.
        object.SetActive(false);
        Door& door = object.AddComponent<Door>();
        door.openPosition = open;
        object.SetActive(true);
        return door;
    }
    /// A placed item on the layer that blocks doors, centred on `at`.
    Stuff& PlacedItem(Vector3 at) {
        Stuff& item = Item({0.5f, 0.5f, 0.5f});
        item.GetSceneObject().SetLayer(engine::Layers::NameToLayer(GameLayers::Stuff));
        item.GetTransform().SetPosition(at);
        StandIn(item);
        return item;
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 60.0, false);
        }
    }
};

TEST_F(DoorTest, ATapOpensAndTapsDuringTheMoveAreIgnored) {
    Door& door = Drawer();
    int saves = 0;
    door.ShouldSave.Subscribe(door, [&saves](ISaveable&) { ++saves; });
    EXPECT_TRUE(door.IsInState(0));
    door.OnClick({});
    // Comes while the first move is running and must change nothing: the drawer still ends open,
    // with one save.
    door.OnClick({});
    EXPECT_TRUE(door.IsMovingRightNow());
    Run(30);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(door.IsInState(1));
    EXPECT_EQ(saves, 1);
    door.OnClick({});
    Run(30);
    EXPECT_TRUE(door.IsInState(0));
}

TEST_F(DoorTest, AnOpenLockDoorHoldsTheDoor) {
    Door& door = Drawer();
    Door& lock = Drawer({1, 0, 0});
    door.SetLockDoors({engine::Ref<Door>(&lock)});
    // No frame runs before the tap, so the lock has to count as open as soon as Open is called.
    lock.Open();
    door.OnClick({});
    EXPECT_FALSE(door.IsMovingRightNow());
    lock.Close();
    door.OnClick({});
    EXPECT_TRUE(door.IsMovingRightNow());
}

TEST_F(DoorTest, AnOpeningThatRunsIntoAPlacedItemGoesBack) {
    Door& door = Drawer();
    // The item covers z from -1.45 to -0.95. The closed drawer reaches -0.5 and the open one -1.5,
    // so they meet only during the move.
    PlacedItem({0, 0, -1.2f});
    door.OnClick({});
    Run(60);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_TRUE(door.IsInState(0));
    EXPECT_FALSE(door.IsMovingRightNow());
}

TEST_F(DoorTest, WhatTouchedTheDoorBeforeTheTapAndUndraggableItemsDoNotBlock) {
    Door& door = Drawer();
    PlacedItem({0, 0, -0.6f}); // already inside the drawer's box
    Stuff& fixed = PlacedItem({0, 0, -1.3f});
    // The item's box, z from -1.55 to -1.05, is in the drawer's way, so it is this flag that keeps
    // it from blocking.
    fixed.DisableDrag = true;
    door.OnClick({});
    Run(60);
    EXPECT_TRUE(door.IsInState(1));
}

TEST_F(DoorTest, ASavedStateIsClampedAndAppliedAtOnce) {
    Door& door = Drawer();
    door.InitID();
    LevelData data;
    // The drawer has states 0 and 1, so 7 is clamped to 1.
    data.Doors[door.ID()].state = 7;
    door.LoadFromSaveData(data, {});
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(door.IsInState(1));
    door.Close();
    door.SaveToSaveData(data);
    EXPECT_EQ(data.Doors[door.ID()].state, 0);
}

TEST_F(DoorTest, TheOpenSweepReportsWhatItWouldHit) {
    Door& door = Drawer();
    EXPECT_TRUE(door.WillOverlapInOpenState({{0, 0, -1}, {1, 1, 1}}));
    EXPECT_FALSE(door.WillOverlapInOpenState({{3, 0, 0}, {1, 1, 1}}));
    EXPECT_TRUE(door.IsInState(0)) << "the door is put back";
}

} // namespace
} // namespace stowly
