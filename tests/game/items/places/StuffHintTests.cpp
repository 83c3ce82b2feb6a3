/*
 * Checks the curved line that leads the player from a misplaced item to where it belongs. The
 * fixture snaps the item to a shelf, ShowHint names the item and its goal, and running frames lets
 * the hint rebuild the line's points or end itself. The tests then read those points to see which
 * plane they lie in, where the line ends and when it disappears.
 */
#include <gtest/gtest.h>

#include "engine/core/types/Types.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/items/places/StuffHint.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/records/RecordTypes.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;
using testing::Near;

/// Two floor shelves far apart with an item forbidden on the left one, and a hint line on an object of its own. No
/// camera: the hint draws in its fallback plane, the one facing along world z through the origin.
class StuffHintTest : public testing::PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        RegisterRecordTypes();
        home = &Shelf(1, 1, {3, 0, 0});
        wrong = &Shelf(1, 1, {-3, 0, 0});
        // The item starts between the shelves, on neither of them; a test calls Place to give it a
        // shelf.
        item = &Item({0.2f, 0.2f, 0.2f}, false, false, {0, 0.1f, 0});
        // Only a forbidden list is set, so the right shelf is valid simply because it is not on
        // it.
        item->TargetPlaces()->SetForbiddenShelves({engine::Ref<AbstractTargetPlace>(wrong)});
        engine::SceneObject& object = scene->CreateObject("Hint");
        line = &object.AddComponent<engine::LineRenderer>();
        hint = &object.AddComponent<StuffHint>();
        // Brings the colliders up to date with the transforms, so physics queries see the shelves
        // and the item where they were just put.
        engine::Physics::SyncTransforms();
    }

    void Place(GridShelf& shelf) {
        item->GetTransform().SetPosition(shelf.GetTransform().Position() + Vector3(0, 0.5f, 0));
        // The item has just been moved above the shelf, so physics has to catch up before the
        // search for a snap.
        engine::Physics::SyncTransforms();
        SnapSettings settings = CellsOnly();
        item->SnapToResult(item->TryGetSnap(&shelf, settings));
        ASSERT_TRUE(item->IsSnapped());
        item->CalculateIsOnValidPlace(); // as the running stage does after every snap
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 60.0, false);
        }
    }

    // The scene owns these objects and the fixture merely points at them. The hint can destroy
    // itself, after which its pointer must not be used.
    GridShelf* home = nullptr;
    GridShelf* wrong = nullptr;
    Stuff* item = nullptr;
    engine::LineRenderer* line = nullptr;
    StuffHint* hint = nullptr;
};

TEST_F(StuffHintTest, TheLineCurvesFromTheItemToThePlaceInTheFallbackPlane) {
    Place(*wrong);
    hint->ShowHint(*item, *home, nullptr, nullptr);
    EXPECT_TRUE(item->HintIsShownRightNow());
    Frames(1);
    ASSERT_EQ(line->Positions().size(), 10u);
    const Vector3 start = item->GetVisibleBounds().Center();
    // The item's centre is flattened onto the plane: x and y stay and z becomes 0, whatever depth
    // the item has on its shelf.
    EXPECT_TRUE(Near(line->Positions().front(), {start.x, start.y, 0}, 1e-3f));
    EXPECT_TRUE(Near(line->Positions().back(), {3, 0, 0}, 1e-3f));
    for (const Vector3& point : line->Positions()) {
        EXPECT_NEAR(point.z, 0, 1e-4f) << "every point lies in the plane";
    }
    EXPECT_GT(line->Positions()[4].y, (start.y + 0) / 2) << "the middle rises";
}

TEST_F(StuffHintTest, WithACameraTheLineLiesJustPastItsNearPlaneWhereItIsDrawn) {
    engine::SceneObject& view = scene->CreateObject("View");
    // The tag marks this as the main camera, which takes the hint out of its fallback plane.
    view.SetTag(engine::Camera::MainCameraTag);
    view.GetTransform().SetPosition({0, 0, -10});
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The camera stands at z = -10 and looks along z, so its near plane is at z = -9 and the line
    // must lie between -9 and -8.
    camera.SetNearClipPlane(1);
    camera.SetFarClipPlane(60);
    Place(*wrong);
    hint->ShowHint(*item, *home, nullptr, nullptr);
    Frames(1);
    ASSERT_FALSE(line->Positions().empty());
    for (const Vector3& point : line->Positions()) {
        const float depth = point.z - view.GetTransform().Position().z;
        EXPECT_GT(depth, camera.NearClipPlane()) << "a line on the camera's own plane is clipped away";
        EXPECT_LT(depth, camera.NearClipPlane() + 1);
    }
    // An orthographic view projects along z without shifting x, so moving the line close to the
    // camera leaves its end at x = 3.
    EXPECT_NEAR(line->Positions().back().x, 3, 1e-3f) << "seen along the view, it still ends on the place";
}

TEST_F(StuffHintTest, APlaceWhoseRoomIsNotShownIsPointedAtThroughTheRoomButton) {
    Place(*wrong);
    engine::SceneObject& button = scene->CreateObject("RoomButton");
    button.GetTransform().SetPosition({0, 4, 0});
    // The button's collider gives the line another end for the time when the place itself cannot
    // be seen.
    hint->ShowHint(*item, *home, nullptr, &button.AddComponent<engine::BoxCollider>());
    // Switching the shelf off plays the part of a room that is not shown. ShowHint is not called
    // again, here or when the shelf returns, so the end must be chosen anew as frames run.
    home->GetSceneObject().SetActive(false);
    Frames(1);
    ASSERT_FALSE(line->Positions().empty());
    EXPECT_TRUE(Near(line->Positions().back(), {0, 4, 0}, 1e-3f));
    home->GetSceneObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(Near(line->Positions().back(), {3, 0, 0}, 1e-3f));
}

TEST_F(StuffHintTest, TheLineHidesWhileTheItemIsAwayAndTheHintEndsOnceItStandsRight) {
    Place(*wrong);
    hint->ShowHint(*item, *home, nullptr, nullptr);
    // Hiding the item clears the line but does not end the hint: the line is back one frame after
    // the item is.
    item->GetSceneObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(line->Positions().empty()) << "an inactive item shows no line";
    item->GetSceneObject().SetActive(true);
    Frames(1);
    EXPECT_FALSE(line->Positions().empty());

    // A Ref turns false once its object is destroyed, so it can be tested safely after the hint is
    // gone, unlike the fixture's plain pointer.
    const engine::Ref<engine::SceneObject> hintObject(&hint->GetSceneObject());
    Place(*home);
    // The frames give the hint time to notice that the item now stands on a valid shelf and give
    // its destruction time to take effect.
    Frames(2);
    EXPECT_FALSE(hintObject) << "the hint destroyed itself";
    EXPECT_FALSE(item->HintIsShownRightNow());
}

} // namespace
} // namespace stowly
