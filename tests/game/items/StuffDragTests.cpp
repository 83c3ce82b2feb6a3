/*
 * Tests how a single item is picked up, dragged, dropped, placed by code, saved and restored, by
 * calling its methods directly instead of sending touches. The fixture looks straight down at one
 * shelf and counts the item's events, so a test can tell a drop by the player from a placement by
 * code and a success from a failure. DragTo runs start, update and stop without a frame in
 * between; tweens therefore stand at their first value until a test runs frames itself. StuffSave
 * adds the index from IDs to objects that records are checked and loaded against.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "game/items/PredefinedStuffSnap.h"
#include "game/items/extensions/AbstractStuffExtension.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/records/GameSettings.h"
#include "game/records/RecordTypes.h"
#include "game/records/level/LevelData.h"
#include "tests/game/EffectsFixture.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::Near;

/// Says no to every valid place, so the item can be shown to ask its extensions.
class VetoExtension final : public AbstractStuffExtension {
public:
    bool IsBaseStuffValid() const override { return false; }
};

/// A room seen straight from above by an orthographic camera, with one 2 by 2 floor shelf at the origin.
class StuffDrag : public testing::PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        RegisterRecordTypes(); // the bounce reads its tuning from the settings
        engine::SceneObject& eye = scene->CreateObject("Camera");
        eye.GetTransform().SetPositionAndRotation({0, 20, 0}, engine::Quaternion::Euler({90, 0, 0}));
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        shelf = &Shelf(2, 2);
        shelf->SetDirectionToCamera({0, 1, 0});
        // Item leaves it at (0, 50, 0), above the camera at height 20, so it is out of the
        // camera's sight until a drag or a test moves it. Its box centre is raised by half its
        // height, which puts its origin on its underside.
        item = &Item({0.5f, 0.3f, 0.5f}, false, false, {0, 0.15f, 0});
        // The flag tells a player's drop (true) from a placement by code or a load (false), and
        // the length of the list counts the placements.
        item->Snapped.SubscribeFor(engine::ApplicationLifetime(),
                                   [this](Stuff&, bool feedbacks) { snaps.push_back(feedbacks); });
        item->ShouldSave.SubscribeFor(engine::ApplicationLifetime(), [this](ISaveable&) { ++saves; });
        item->FailedToSnap.SubscribeFor(engine::ApplicationLifetime(), [this](Stuff&) { ++failures; });
        engine::Physics::SyncTransforms();
    }

    Vector2 Screen(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    /// A player's drag from where the item is to the world point `to`, released there.
    void DragTo(Vector3 to, bool drop = true) {
        // The finger starts where the item is now and jumps to `to` in one update. With `drop`
        // false the item is still held on return, and the caller has to end the drag with
        // StopDrag.
        item->StartDrag(Screen(item->GetTransform().Position()), {}, *camera);
        item->DragUpdate(Screen(to), {}, *camera, nullptr);
        if (drop) {
            item->StopDrag(camera, nullptr, true);
        }
        engine::Physics::SyncTransforms();
    }

    // Needs a current snap, which it dereferences, and asks the fixture's shelf, so it says
    // nothing useful about an item standing on another one.
    bool CellsFreeUnder(const Stuff& stuff) const {
        return shelf->Grid()->CellsAreFree(stuff.CurrentSnap()->cellsArea);
    }

    engine::Camera* camera = nullptr;
    GridShelf* shelf = nullptr;
    Stuff* item = nullptr;
    std::vector<bool> snaps;
    int saves = 0;
    int failures = 0;
};

TEST_F(StuffDrag, ADropOverAPlaceSnapsOntoItsCellsAndTellsListenersToPlayFeedbacks) {
    DragTo({0.1f, 0, 0.1f});
    ASSERT_TRUE(item->IsSnapped());
    EXPECT_FALSE(item->IsDragged());
    EXPECT_EQ(item->GetSceneObject().Parent(), &shelf->GetSceneObject());
    EXPECT_FALSE(CellsFreeUnder(*item));
    EXPECT_NEAR(item->GetVisibleBounds().Min().y, 0, 1e-4f) << "the item stands on the surface";
    EXPECT_EQ(item->CurrentViewState(), Stuff::ViewState::Normal);
    EXPECT_EQ(snaps, std::vector<bool>{true});
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(StuffDrag, AnItemThatNeverHadAPlaceGoesBackAndFails) {
    const Vector3 start = item->GetTransform().Position();
    DragTo({4, 0, 4}, false);
    const Vector2 floating = Screen(item->GetTransform().Position());
    EXPECT_NEAR(floating.x, Screen({4, 0, 4}).x, 0.01f) << "under the finger";
    EXPECT_NEAR(floating.y, Screen({4, 0, 4}).y, 0.01f);
    EXPECT_EQ(item->CurrentViewState(), Stuff::ViewState::NoSnap) << "floating under the finger";
    item->StopDrag(camera, nullptr, true);
    EXPECT_TRUE(Near(item->GetTransform().Position(), start));
    EXPECT_FALSE(item->IsSnapped());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(snaps.empty());
}

TEST_F(StuffDrag, ReleasingOverEmptySpaceReturnsToTheLastPlaceEvenAfterThePlaceTurned) {
    DragTo({0.5f, 0, 0.5f});
    ASSERT_TRUE(item->IsSnapped());
    // Taken relative to the shelf, its parent since the drop. The shelf then moves by 1 and turns
    // by 90 degrees, so a return to the remembered world position would fail while a return to the
    // remembered cells passes.
    const Vector3 local = item->GetTransform().LocalPosition();
    shelf->GetTransform().SetPositionAndRotation({1, 0, 0}, engine::Quaternion::Euler({0, 90, 0}));
    engine::Physics::SyncTransforms();
    item->StartDrag(Screen({4, 0, 4}), {}, *camera);
    // CurrentSnap outlives the lift and is what the item goes back to; its cells are merely given
    // up for the time of the drag.
    EXPECT_TRUE(shelf->Grid()->CellsAreFree(item->CurrentSnap()->cellsArea)) << "lifting frees the cells";
    item->DragUpdate(Screen({4, 0, -4}), {}, *camera, nullptr);
    item->StopDrag(camera, nullptr, true);
    EXPECT_TRUE(Near(item->GetTransform().LocalPosition(), local, 1e-3f)) << "back on its cells of the moved place";
    EXPECT_EQ(snaps.size(), 2u);
    EXPECT_EQ(failures, 0);
}

TEST_F(StuffDrag, AFingerWithinOnePixelChangesNothing) {
    item->StartDrag(Screen({4, 0, 4}), {}, *camera);
    item->DragUpdate(Screen({4, 0, 4}), {}, *camera, nullptr);
    const Vector3 floating = item->GetTransform().Position();
    // Half a pixel on both axes is about 0.71 px of travel, under the limit of one.
    const Vector2 near = Screen({4, 0, 4}) + Vector2(0.5f, 0.5f);
    item->DragUpdate(near, {}, *camera, nullptr);
    EXPECT_TRUE(Near(item->GetTransform().Position(), floating));
}

TEST_F(StuffDrag, FromFloatingOntoAPlaceJumpsAndFromPlaceToPlaceGlidesButTheDropEndsOnTheCells) {
    item->StartDrag(Screen({4, 0, 4}), {}, *camera);
    item->DragUpdate(Screen({4, 0, 4}), {}, *camera, nullptr);
    // No frame is run in this test until the loop at its end, so the position after an update
    // shows whether the item jumped, already at the target, or began a glide, still at the old
    // spot.
    item->DragUpdate(Screen({-0.5f, 0, -0.5f}), {}, *camera, nullptr);
    const Vector3 first = item->GetTransform().Position();
    EXPECT_NEAR(first.x, -0.5f, 1e-3f) << "jumped onto the place at once";
    item->DragUpdate(Screen({0.5f, 0, 0.5f}), {}, *camera, nullptr);
    EXPECT_TRUE(Near(item->GetTransform().Position(), first)) << "the glide starts where the item was";
    item->StopDrag(camera, nullptr, true);
    const Vector3 dropped = item->GetTransform().Position();
    EXPECT_NEAR(dropped.x, 0.5f, 1e-3f);
    for (int frame = 0; frame < 10; ++frame) {
        engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    }
    EXPECT_TRUE(Near(item->GetTransform().Position(), dropped)) << "no glide outlives the drop";
}

TEST_F(StuffDrag, AFloatingItemStaysWholeInFrontOfTheCameraOverTheFinger) {
    // An offset towards the camera would put the finger's point behind the near plane, where nothing is drawn.
    camera->SetNearClipPlane(1);
    const Vector3 towardsCamera(0, 2, 0);
    item->StartDrag(Screen({4, 0, 4}), towardsCamera, *camera);
    item->DragUpdate(Screen({4, 0, -4}), towardsCamera, *camera, nullptr);
    ASSERT_EQ(item->CurrentViewState(), Stuff::ViewState::NoSnap);
    const engine::Bounds bounds = item->GetVisibleBounds();
    // The camera looks down from y = 20, so depth is the distance below it: with the near plane at
    // 1 the item's top may reach y = 19 at most.
    const float nearestDepth = camera->GetTransform().Position().y - bounds.Max().y;
    EXPECT_GE(nearestDepth, camera->NearClipPlane());
    const Vector2 shown = Screen(bounds.Center());
    const Vector2 finger = Screen({4, 0, -4});
    EXPECT_NEAR(shown.x, finger.x, 0.01f);
    EXPECT_NEAR(shown.y, finger.y, 0.01f);
}

TEST_F(StuffDrag, AShelfThatRefusesTheItemIsLookedThroughAndABlockerStopsTheRay) {
    shelf->SetDedicatedTo({});
    GridShelf& upper = Shelf(2, 2, {0, 1, 0});
    // The upper shelf lies 1 above the lower and is met first by a ray from the camera. It is
    // reserved for another item, so the ray has to go on to the lower one, whose empty list does
    // not turn this item away.
    upper.SetDedicatedTo({engine::Ref<Stuff>(&Item({0.25f, 0.25f, 0.25f}))});
    engine::Physics::SyncTransforms();
    DragTo({0, 0, 0});
    ASSERT_TRUE(item->IsSnapped());
    EXPECT_EQ(item->GetSceneObject().Parent(), &shelf->GetSceneObject()) << "through the shelf meant for another";

    engine::SceneObject& blocker = scene->CreateObject("Blocker");
    // On the shelves' layer but without a GridShelf: it stops the ray although nothing can be
    // placed on it. It covers x and z from -1 to -0.5, so just this corner of the shelf is hidden
    // and the item at the origin is not.
    blocker.SetLayer(engine::Layers::NameToLayer(GameLayers::Shelf));
    blocker.GetTransform().SetPosition({-0.75f, 3, -0.75f});
    blocker.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.1f, 0.5f});
    engine::Physics::SyncTransforms();
    const Vector3 placed = item->GetTransform().Position();
    DragTo({-0.75f, 0, -0.75f});
    EXPECT_TRUE(Near(item->GetTransform().Position(), placed)) << "nothing found under the blocker: back home";
}

TEST_F(StuffDrag, PlacementsByCodeRaiseSnappedWithoutFeedbacksAndKeepRotationCanFindNothing) {
    item->GetTransform().SetPosition({0.3f, 0.2f, 0.3f});
    item->SnapToClosestPossibleShelf();
    ASSERT_TRUE(item->IsSnapped());
    EXPECT_EQ(snaps, std::vector<bool>{false});
    EXPECT_EQ(saves, 1);

    Stuff& far = Item({0.25f, 0.25f, 0.25f});
    far.GetTransform().SetPosition({40, 0, 40});
    EXPECT_FALSE(far.SnapToClosestPossibleShelfAndKeepRotation(true));
    EXPECT_FALSE(far.IsSnapped());

    int removed = 0;
    far.ShouldRemoveFromSave.SubscribeFor(engine::ApplicationLifetime(), [&removed](ISaveable&) { ++removed; });
    far.RemoveFromLevel();
    EXPECT_EQ(removed, 1) << "an item never placed still drops its record";
}

TEST_F(StuffDrag, ValidityAsksThePlaceUnlessPremiumAndExtensionsMayVeto) {
    DragTo({0, 0, 0});
    EXPECT_TRUE(item->CalculateIsOnValidPlace()) << "no allowed list: any place";
    // Has no extension in spite of its name. It is refused because it has no snap, and accepted
    // once it is premium and borrows the other item's snap.
    Stuff& vetoed = Item({0.25f, 0.25f, 0.25f});
    EXPECT_FALSE(vetoed.CalculateIsOnValidPlace()) << "no place at all";
    vetoed.PremiumStuff = true;
    vetoed.SetCurrentSnap(item->CurrentSnap());
    EXPECT_TRUE(vetoed.CalculateIsOnValidPlace());

    engine::SceneObject& object = scene->CreateObject("Stack");
    object.SetActive(false);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh({0.25f, 0.25f, 0.25f}));
    object.AddComponent<engine::MeshRenderer>();
    object.AddComponent<engine::BoxCollider>().SetSize({0.25f, 0.25f, 0.25f});
    // Added before Stuff and while the object is inactive, so the item finds the extension when it
    // wakes up.
    object.AddComponent<VetoExtension>();
    Stuff& stack = object.AddComponent<Stuff>();
    object.SetActive(true);
    ASSERT_TRUE(stack.HasExtension<VetoExtension>());
    stack.SetCurrentSnap(item->CurrentSnap());
    EXPECT_TRUE(stack.CalculateIsOnValidPlace()) << "extensions are asked only when enabled";
    stack.EnableExtensionValidations = true;
    EXPECT_FALSE(stack.CalculateIsOnValidPlace());
}

TEST_F(StuffDrag, PickUpRulesFollowTheComponentAndItsSwitches) {
    EXPECT_TRUE(item->CanBeDraggedNow()) << "with no running level any enabled item can be picked up";
    item->DisableDrag = true;
    EXPECT_FALSE(item->CanBeDraggedNow());
    item->DisableDrag = false;
    // With the component off, the lookup by transform finds no item either, though the Stuff
    // component is still on the object.
    item->SetEnabled(false);
    EXPECT_FALSE(item->CanBeDraggedNow());
    EXPECT_EQ(Stuff::TryGetStuffFromTransform(&item->GetTransform()), nullptr);
}

TEST_F(StuffDrag, APickUpBouncesOnlyFromTheSecondOnAndHapticsStartWithTheSecond) {
    std::shared_ptr<vantor::IAppHost> host = vantor::AppHost::CreateDefault()->Build();
    auto haptics = std::make_shared<testing::RecordingHaptics>();
    // Bound before the host runs and before the first drag, so the recorder is the haptic service
    // the item plays through.
    vantor::ioc::CreateService(host->ServiceContainer(), haptics).BindTo<quillora::IHapticService>().AsSingleton();
    host->RunAsync({});
    DragTo({0, 0, 0});
    EXPECT_TRUE(haptics->played.empty()) << "the first pick-up is silent";
    DragTo({0.5f, 0, 0.5f});
    EXPECT_EQ(haptics->played,
              std::vector<quillora::HapticFeedbackType>{quillora::HapticFeedbackType::SoftLightImpact});
}

TEST_F(StuffDrag, ADropBouncesFromTheTunedScaleBackWithinTheTunedTimeAndNotWithoutBounce) {
    const auto settings = GameSettings::Instance();
    const Vector3 normal = item->GetTransform().LocalScale();
    DragTo({0, 0, 0});
    // No frame has run since the drop, so the scale still stands at the start of the bounce,
    // normal times the tuned factor.
    EXPECT_TRUE(Near(item->GetTransform().LocalScale(), normal * settings->StuffBounceScale()));
    bool completed = false;
    item->BounceAnimationTo(normal, [&completed] { completed = true; });
    // The tuned time in frames, rounded down, plus two to spare: 0.5 s would give 30 + 2 = 32.
    const int frames = static_cast<int>(settings->StuffBounceTime() * 60.0f) + 2;
    for (int frame = 0; frame < frames; ++frame) {
        engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    }
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Near(item->GetTransform().LocalScale(), normal));

    item->UseBounce = false;
    completed = false;
    item->BounceAnimationTo(normal, [&completed] { completed = true; });
    DragTo({0.5f, 0, 0.5f});
    for (int frame = 0; frame < frames; ++frame) {
        engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    }
    EXPECT_FALSE(completed) << "without the bounce nothing runs, not even the callback";
    EXPECT_TRUE(Near(item->GetTransform().LocalScale(), normal));
}

TEST_F(StuffDrag, MovingToTheSamePlaceTakesTheOthersPoseAndStandsOnItsBottom) {
    Stuff& other = Item({0.5f, 0.6f, 0.5f}, false, false, {0, 0.3f, 0});
    other.GetTransform().SetPosition({2, 1, 3});
    struct Case {
        float otherYaw;
        float expectedYaw;
    };
    // 270 is one of the item's poses and is taken over as it is. 45 lies 45 degrees from the
    // nearest quarter turn, far more than 5, so pose 0 is used.
    for (const Case c : {Case{270, 270}, Case{45, 0}}) {
        other.GetTransform().SetRotation(engine::Quaternion::Euler({0, c.otherYaw, 0}));
        item->MoveToTheSamePlace(other);
        EXPECT_NEAR(item->GetTransform().EulerAngles().y, c.expectedYaw, 1e-3f) << "pose 0 when none is within 5";
        // The other item is 0.6 high and this one 0.3, so lining up centres would leave it hanging
        // 0.15 above the other's underside. At 45 degrees the other's bounds grow from 0.5 to
        // about 0.71 wide, but evenly, so the centres still match.
        const engine::Bounds mine = item->GetVisibleBounds();
        const engine::Bounds theirs = other.GetVisibleBounds();
        EXPECT_NEAR(mine.Min().y, theirs.Min().y, 1e-4f) << c.otherYaw;
        EXPECT_NEAR(mine.Center().x, theirs.Center().x, 1e-4f) << c.otherYaw;
        EXPECT_NEAR(mine.Center().z, theirs.Center().z, 1e-4f) << c.otherYaw;
    }
}

TEST_F(StuffDrag, DeveloperPlacementsFindAFreeAllowedPlaceOrAnAuthoredOne) {
    item->TargetPlaces()->AddTargetShelf(*shelf);
    ASSERT_TRUE(item->Debug_TrySnapToAnyValidPlace());
    EXPECT_EQ(item->GetSceneObject().Parent(), &shelf->GetSceneObject());
    EXPECT_FALSE(CellsFreeUnder(*item));
    EXPECT_EQ(snaps, std::vector<bool>{false});

    Stuff& crowded = Item({0.5f, 0.3f, 0.5f}, false, false, {0, 0.15f, 0});
    crowded.TargetPlaces()->AddTargetShelf(*shelf);
    shelf->Grid()->OccupyCells(shelf->Grid()->AllCellsArea(), false);
    EXPECT_FALSE(crowded.Debug_TrySnapToAnyValidPlace()) << "free cells are required";
    EXPECT_FALSE(crowded.IsSnapped());

    GridShelf& other = Shelf(2, 2, {5, 0, 0});
    engine::SceneObject& authored = scene->CreateObject("Predefined");
    PredefinedStuffSnap& predefined = authored.AddComponent<PredefinedStuffSnap>();
    crowded.ApplyPredefinedSnap(&predefined);
    EXPECT_FALSE(crowded.IsSnapped()) << "no place authored: nothing";
    predefined.shelf = &other.GetSceneObject();
    predefined.rotationIndex = 1;
    predefined.snapRotation = {0, 270, 0};
    // The item is 0.5 wide and fills two cells a side, so a cell is 0.25. The middle of cells 0 to
    // 1 is the corner they share, 0.125 beyond the centre of cell (0, 0), which is what
    // snapPosition holds.
    predefined.snapArea = CellsArea({0, 0}, {1, 1});
    predefined.centerOffset = crowded.GetCenterOffset();
    predefined.snapPosition = other.Grid()->GetCellWorldCenter(0, 0) + Vector3(0.125f, 0, 0.125f);
    crowded.ApplyPredefinedSnap(&predefined);
    ASSERT_TRUE(crowded.IsSnapped());
    EXPECT_EQ(crowded.CurrentSnap()->rotation, crowded.PossibleRotations()[1]);
    EXPECT_EQ(crowded.GetSceneObject().Parent(), &other.GetSceneObject());
    EXPECT_FALSE(other.Grid()->CellsAreFree(predefined.snapArea));
    EXPECT_TRUE(Near(crowded.GetTransform().Position(), predefined.snapPosition));
}

TEST_F(StuffDrag, AWallItemFindsTheWallNearItKeepingItsRotation) {
    // The wall stands at +z; its grid's up points out of it, towards -z.
    engine::SceneObject& board = scene->CreateObject("Wall");
    board.GetTransform().SetPositionAndRotation({0, 1, 3}, engine::Quaternion::Euler({-90, 0, 0}));
    auto& shape = board.AddComponent<engine::BoxCollider>();
    // Sinks the box by half its thickness so that its face runs through the object's origin: the
    // wall's surface is the plane z = 3.
    shape.SetCenter({0, -Board / 2, 0});
    shape.SetSize({2, Board, 2});
    board.SetActive(false);
    GridShelf& wall = board.AddComponent<GridShelf>();
    wall.RespectVisibilty = false;
    board.SetActive(true);
    Stuff& picture = Item({0.5f, 0.1f, 0.5f}, false, true);
    const engine::Quaternion hanging = engine::Quaternion::Euler({-90, 0, 0});
    picture.GetTransform().SetPositionAndRotation({0.1f, 1.1f, 2.8f}, hanging);
    engine::Physics::SyncTransforms();
    ASSERT_TRUE(wall.Grid()->IsWall());
    // With false the picture may be moved: it starts 0.2 in front of the wall and is pulled onto
    // the grid.
    ASSERT_TRUE(picture.SnapToClosestPossibleShelfAndKeepRotation(false));
    EXPECT_EQ(picture.GetSceneObject().Parent(), &wall.GetSceneObject());
    EXPECT_LT(engine::Quaternion::Angle(picture.GetTransform().Rotation(), hanging), 0.01f);
    EXPECT_FALSE(wall.Grid()->CellsAreFree(picture.CurrentSnap()->cellsArea));
    // Its thickness counts as at least one cell off the wall, so its centre stands half a cell out.
    EXPECT_NEAR(picture.GetVisibleBounds().Center().z, 3 - Utils::CellSize / 2, 1e-3f);

    Stuff& kept = Item({0.5f, 0.1f, 0.5f}, false, true);
    // Half of its 0.1 thickness is 0.05, so at z = 2.95 its back touches the wall at z = 3. It is
    // 0.5 wide and 0.7 to the side of where the picture started, so the two do not want the same
    // cells.
    kept.GetTransform().SetPositionAndRotation({-0.6f, 1.4f, 2.95f}, hanging);
    const Vector3 where = kept.GetTransform().Position();
    ASSERT_TRUE(kept.SnapToClosestPossibleShelfAndKeepRotation(true));
    EXPECT_TRUE(Near(kept.GetTransform().Position(), where)) << "it takes cells where it is";
    EXPECT_FALSE(wall.Grid()->CellsAreFree(kept.CurrentSnap()->cellsArea));
}

class StuffSave : public StuffDrag {
protected:
    LevelObjectsIndex Index() {
        shelf->InitID();
        item->InitID();
        LevelObjectsIndex index;
        index[shelf->ID()] = shelf;
        index[item->ID()] = item;
        return index;
    }
};

TEST_F(StuffSave, ARestoredItemEndsExactlyWhereItWasSavedOnItsCells) {
    DragTo({0.5f, 0, -0.25f});
    const LevelObjectsIndex index = Index();
    LevelData data;
    item->SaveToSaveData(data);
    const Vector3 saved = item->GetTransform().Position();
    const CellsArea area = item->CurrentSnap()->cellsArea;
    ASSERT_EQ(data.Stuff.count(item->ID()), 1u);
    EXPECT_EQ(data.Stuff[item->ID()].parentID, shelf->ID());

    item->RemoveFromLevel();
    item->GetSceneObject().SetParent(nullptr, true);
    // Off the shelf, without a parent and at an unrelated position, so what the checks find after
    // the load can come from nothing but the record.
    item->GetTransform().SetPosition({3, 3, 3});
    ASSERT_TRUE(item->SaveDataIsValid(data, index));
    snaps.clear();
    item->LoadFromSaveData(data, index);
    EXPECT_TRUE(Near(item->GetTransform().Position(), saved));
    EXPECT_TRUE(item->CurrentSnap()->cellsArea == area);
    EXPECT_FALSE(shelf->Grid()->CellsAreFree(area));
    EXPECT_EQ(snaps, std::vector<bool>{false});

    item->SaveToSaveData(data);
    EXPECT_EQ(data.Stuff.size(), 1u) << "saving again replaces the record";
    item->RemoveFromSaveData(data);
    item->RemoveFromSaveData(data);
    EXPECT_TRUE(data.Stuff.empty());
}

TEST_F(StuffSave, RecordsOnMissingPlacesOutsideCellsOrInsideTheItemAreRefused) {
    DragTo({0, 0, 0});
    const LevelObjectsIndex index = Index();
    LevelData data;
    EXPECT_TRUE(item->SaveDataIsValid(data, index)) << "no record: the scene decides";
    item->SaveToSaveData(data);
    StuffData& record = data.Stuff[item->ID()];
    struct Case {
        const char* why;
        std::string parent;
        CellsArea area;
    };
    // The first three keep the saved area and spoil the parent; the last keeps the parent and asks
    // for cell 40 on a shelf with 8 cells a side, 2 units at 0.25.
    const Case cases[] = {
        {"no parent", "", record.area},
        {"unknown parent", "Nowhere", record.area},
        {"the item itself", item->ID(), record.area},
        {"cells off the shelf", shelf->ID(), CellsArea({40, 40}, {41, 41})},
    };
    const StuffData good = record;
    for (const Case& c : cases) {
        record.parentID = c.parent;
        record.area = c.area;
        EXPECT_FALSE(item->SaveDataIsValid(data, index)) << c.why;
    }
    record = good;
    record.rotationIndex = 9;
    // Loading also corrects the record: the out-of-range 9 is written back as 0.
    item->LoadFromSaveData(data, index);
    EXPECT_EQ(record.rotationIndex, 0) << "a pose index out of range reads as pose 0";
}

TEST_F(StuffSave, AnItemShownInItsVerticalViewIsRestoredExactlyWhereItWasSaved) {
    // The vertical view's centre lies elsewhere than the default view's, so a restore measured with the default
    // view's offset would shift the item.
    engine::SceneObject& object = scene->CreateObject("Frame");
    object.SetActive(false);
    // This view's centre lies at (0, 0.05, 0) from the object. The upright child is shifted by 0.2
    // on x and its mesh centred on (0, 0.25, 0.3), so its centre lies at (0.2, 0.25, 0.3). A
    // restore using the wrong one would be off by a clear distance.
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh({0.5f, 0.1f, 0.5f}, {0, 0.05f, 0}));
    object.AddComponent<engine::MeshRenderer>();
    object.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.1f, 0.5f});
    engine::SceneObject& upright = object.CreateChild("Upright");
    upright.GetTransform().SetLocalPosition({0.2f, 0, 0});
    upright.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh({0.5f, 0.5f, 0.1f}, {0, 0.25f, 0.3f}));
    upright.AddComponent<engine::MeshRenderer>();
    upright.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.1f});
    upright.AddComponent<StuffView>();
    Stuff& frame = object.AddComponent<Stuff>();
    frame.ForWall = true;
    object.SetActive(true);
    ASSERT_NE(frame.VerticalView(), nullptr);
    // The last pose is expected to be an upright one; the assert stops the test if the order of
    // poses changes.
    const auto wallPose = frame.PossibleRotations().back();
    ASSERT_TRUE(wallPose->IsVertical());

    auto snap = std::make_shared<SnapResult>();
    snap->shelf = engine::Ref<IShelf>(shelf);
    snap->rotation = wallPose;
    snap->snapRotation = wallPose->angles;
    snap->snapPosition = {0.25f, 0.3f, 0.25f};
    // Cells 4 and 5 run from 0 to 0.5 on a shelf that starts at -1 with 0.25 cells, so their
    // middle is the 0.25 given in snapPosition.
    snap->cellsArea = CellsArea({4, 4}, {5, 5});
    frame.SnapToResult(snap);
    ASSERT_EQ(frame.CurrentView(), frame.VerticalView());
    const Vector3 saved = frame.GetTransform().Position();
    // Were the two offsets equal, a restore with the wrong one would pass unnoticed.
    ASSERT_FALSE(Near(frame.VerticalView()->OffsetToCenter(), frame.GetCenterOffset())) << "the fixture's point";

    shelf->InitID();
    frame.InitID();
    LevelObjectsIndex index;
    index[shelf->ID()] = shelf;
    LevelData data;
    frame.SaveToSaveData(data);
    frame.RemoveFromLevel();
    frame.GetSceneObject().SetParent(nullptr, true);
    frame.SetVisibleView(true);
    frame.GetTransform().SetPosition({-3, 2, 1});
    ASSERT_TRUE(frame.SaveDataIsValid(data, index));
    frame.LoadFromSaveData(data, index);
    EXPECT_TRUE(Near(frame.GetTransform().Position(), saved));
    // The record holds a pose index, from which the load has to bring back the upright view as
    // well.
    EXPECT_EQ(frame.CurrentView(), frame.VerticalView());
    EXPECT_EQ(data.Stuff[frame.ID()].rotationIndex, wallPose->index);
}

} // namespace
} // namespace stowly
