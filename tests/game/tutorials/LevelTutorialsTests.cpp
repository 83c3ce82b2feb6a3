/*
 * Runs the level tutorials against a box, items, places and the hand overlay in a small scene.
 * SetUp registers the types, loads the overlay, builds the stage from text, fills the box and lets
 * its landing finish; a test then calls ShouldBeShown on the tutorial it wants. Taps release
 * items, PlaceOn snaps them to a place, and Wait runs the frames in which tutorials react. The
 * outcome is read from the overlay's two hands, which the tutorials share, and from each
 * tutorial's hints and active state.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/types/Types.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/StuffHint.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/PackBox.h"
#include "game/records/RecordTypes.h"
#include "game/screens/controls/SpriteIcon.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/SlideTutorial.h"
#include "game/tutorials/Tutorial_Box.h"
#include "game/tutorials/Tutorial_Drawer.h"
#include "game/tutorials/Tutorial_Hint.h"
#include "game/tutorials/Tutorial_PackBox.h"
#include "game/tutorials/framework/TutorialController.h"
#include "game/tutorials/framework/TutorialShade.h"
#include "tests/game/items/PlacementTestScene.h"
#include "ui/UiTypes.h"

namespace stowly {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f; // seconds
constexpr float ClipsDone = 1.0f;     // seconds: longer than every opening clip of the box

/// A moving box with two items, the three level tutorials beside it, and the game's tutorial overlay seen through
/// a camera looking down; two floor places, A and B, stand apart.
constexpr std::string_view StageContent = R"({
    "name": "Stage",
    "children": [
        {"template": "boxes/MovingBox", "name": "Box", "overrides": {"": {"components": [{"type": "Box", "_showInOrder": true}]}}},
        {"name": "BoxTutorial", "position": [0, 0.5, 0], "components": [{"type": "Tutorial_Box", "box": "Box:Box"}]},
        {"name": "HintTutorial", "components": [{"type": "Tutorial_Hint", "box": "Box:Box"}]},
        {"name": "DrawerTutorial", "position": [2, 0, 0], "components": [{"type": "Tutorial_Drawer"}]}
    ]
})";

class LevelTutorialsTest : public testing::PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        RegisterTypes();
        engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
        engine::Scenes::SetActive(*scene);
        // Feedbacks look for their haptics among the host's services.
        if (vantor::AppHost::Instance() == nullptr) {
            // Built only if no host exists, since the instance is process-wide and may be left
            // from an earlier test.
            vantor::AppHost::CreateDefault()->Build()->RunAsync({});
        }
        engine::SceneObject& eye = scene->CreateObject("Camera");
        eye.GetTransform().SetPositionAndRotation({0, 20, 0}, engine::Quaternion::Euler({90, 0, 0}));
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);

        engine::SceneObject& overlay = engine::Resources::LoadTemplate("tutorials/TutorialOverlay")->Instantiate();
        controller = overlay.GetComponent<TutorialController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->GetClickTutorial(), nullptr);
        ASSERT_NE(controller->GetSlideTutorial(), nullptr);
        controller->SetGameCamera(&camera);

        // The places are six units apart on x, at -3 and 3, so snapping to one cannot be mistaken
        // for the other.
        placeA = &Shelf(1, 1, {-3, 0, -3});
        placeB = &Shelf(1, 1, {3, 0, -3});

        const engine::Template stage("test/Stage", engine::ContentFile::Parse("Stage", StageContent));
        engine::SceneObject& root = stage.Instantiate();
        box = root.GetComponentInChildren<Box>(true);
        boxTutorial = root.GetComponentInChildren<Tutorial_Box>(true);
        hintTutorial = root.GetComponentInChildren<Tutorial_Hint>(true);
        drawerTutorial = root.GetComponentInChildren<Tutorial_Drawer>(true);
        for (int i = 0; i < 2; ++i) {
            Stuff& item = Item({0.2f, 0.2f, 0.2f}, false, false, {0, 0.1f, 0});
            item.GetSceneObject().SetName("Item" + std::to_string(i));
            // Items have to be in the content container before InitBox runs; tests then reach them
            // through InitialStuff.
            item.GetSceneObject().SetParent(&box->contentContainer->GetSceneObject());
        }
        box->InitBox();
        engine::Physics::SyncTransforms();
        Wait(ClipsDone); // the box has landed
    }

    // Must run before the stage text is instantiated, since the text names its components by the
    // type names registered here.
    static void RegisterTypes() {
        using engine::Types;
        RegisterRecordTypes();
        engine::RegisterCanvasTypes();
        quillora::ui::RegisterUiTypes();
        Types::Register<engine::BoxCollider>("BoxCollider");
        Types::Register<engine::MeshFilter>("MeshFilter");
        Types::Register<engine::MeshRenderer>("MeshRenderer");
        Types::Register<engine::LineRenderer>("LineRenderer");
        Types::Register<engine::Animator>("Animator");
        Types::Register<Box>("Box");
        Types::Register<StuffHint>("StuffHint");
        Types::Register<SpriteIcon>("SpriteIcon");
        Types::Register<TutorialController>("TutorialController");
        Types::Register<TutorialShade>("TutorialShade");
        Types::Register<ClickTutorial>("ClickTutorial");
        Types::Register<SlideTutorial>("SlideTutorial");
        Types::Register<Tutorial_Box>("Tutorial_Box");
        Types::Register<Tutorial_Drawer>("Tutorial_Drawer");
        Types::Register<Tutorial_Hint>("Tutorial_Hint");
    }

    static void Wait(float seconds) {
        // A part of a frame left over costs a whole one. Wait(3 * Frame) steps t through 0, 1/60
        // and 2/60 and so runs three frames.
        for (float t = 0; t < seconds; t += Frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }
    void Tap() {
        ASSERT_TRUE(box->CanBeClicked());
        box->OnClick(Vector2(0, 0));
    }
    /// Opens the box (two clips) and releases its first item.
    Stuff* OpenAndRelease() {
        // The first two taps each play an opening clip and the third brings out an item. The
        // second of waiting between taps lets the clip end, since Tap asserts that the box can be
        // clicked.
        Tap();
        Wait(ClipsDone);
        Tap();
        Wait(ClipsDone);
        Tap();
        Wait(ClipsDone);
        return box->LastShownStuff();
    }
    /// Puts the item on `place` as a drop would, then judges it as the running stage does.
    static void PlaceOn(Stuff& item, GridShelf& place) {
        SnapSettings settings = CellsOnly();
        // 0.1 is half of the items' 0.2 height, the same offset at which SetUp creates them above
        // the floor.
        item.GetTransform().SetPosition(place.GetTransform().Position() + Vector3(0, 0.1f, 0));
        // The item was moved by its transform, so physics must catch up before TryGetSnap looks
        // for a place.
        engine::Physics::SyncTransforms();
        item.SnapToResult(item.TryGetSnap(&place, settings));
        ASSERT_TRUE(item.IsSnapped());
        // The verdict has to be asked for by hand here; the three frames after it give the
        // tutorials time to act on it.
        item.CalculateIsOnValidPlace();
        Wait(3 * Frame);
    }
    // Tests call this before the item leaves the box, so the list is filled when a hint looks for
    // a place.
    static void Allow(Stuff& item, GridShelf& place) { item.TargetPlaces()->AddTargetShelf(place); }

    bool ClickHandShown() const { return controller->GetClickTutorial()->GetSceneObject().ActiveSelf(); }
    // Tells whether the hand's object is switched on; HandVisible is a separate flag that decides
    // whether a shown hand is drawn.
    bool SlideHandShown() const { return controller->GetSlideTutorial()->GetSceneObject().ActiveSelf(); }

    TutorialController* controller = nullptr;
    GridShelf* placeA = nullptr;
    GridShelf* placeB = nullptr;
    Box* box = nullptr;
    Tutorial_Box* boxTutorial = nullptr;
    Tutorial_Hint* hintTutorial = nullptr;
    Tutorial_Drawer* drawerTutorial = nullptr;
};

TEST_F(LevelTutorialsTest, TheHandTapsOnTheBoxAndComesBackTwoSecondsAfterASingleTap) {
    boxTutorial->ShouldBeShown();
    EXPECT_TRUE(ClickHandShown());
    Tap();
    EXPECT_FALSE(ClickHandShown());
    // The checks fall 0.3 s before the delay ends and, after another 0.5 s, 0.2 s past it, each
    // many frames clear of the moment itself.
    Wait(Tutorial_Box::HandBackDelay - 0.3f);
    EXPECT_FALSE(ClickHandShown());
    Wait(0.5f);
    EXPECT_TRUE(ClickHandShown()) << "a single tap and a wait bring the hand back";
}

TEST_F(LevelTutorialsTest, ASecondTapWithinTwoSecondsKeepsTheHandAway) {
    boxTutorial->ShouldBeShown();
    Tap();
    // One second between taps is inside the delay. The wait after the second tap runs 0.5 s beyond
    // a full delay, so a count restarted by that tap would show up too.
    Wait(ClipsDone);
    Tap();
    Wait(Tutorial_Box::HandBackDelay + 0.5f);
    EXPECT_FALSE(ClickHandShown());
    EXPECT_EQ(boxTutorial->BoxClicks(), 2);
}

// The overlay that draws the hands outlives the level: a box that goes without a tap, or a tutorial that goes with
// its level, must not leave a hand over whatever comes next.
TEST_F(LevelTutorialsTest, TheHandGoesWithTheBoxOrTheTutorialWhenNoItemCameOut) {
    boxTutorial->ShouldBeShown();
    ASSERT_TRUE(ClickHandShown());
    box->GetSceneObject().SetActive(false); // put away by a completion that needed no tap
    Wait(3 * Frame);
    EXPECT_FALSE(ClickHandShown());
    EXPECT_FALSE(boxTutorial->GetSceneObject().ActiveSelf());

    // The tutorial was switched off in the first half, so both objects are switched on again
    // before it is shown a second time.
    box->GetSceneObject().SetActive(true);
    boxTutorial->GetSceneObject().SetActive(true);
    boxTutorial->ShouldBeShown();
    ASSERT_TRUE(ClickHandShown());
    engine::SceneObject::Destroy(boxTutorial->GetSceneObject());
    Wait(3 * Frame);
    EXPECT_FALSE(ClickHandShown());
}

TEST_F(LevelTutorialsTest, TheFirstItemIsLedHomeAndTheTutorialEndsOnAnotherValidPlaceLeavingTheSlideHandDrawable) {
    // Both places are allowed, so the hint may point at either; the test finds out which and uses
    // the other.
    for (const auto& item : box->InitialStuff()) {
        Allow(*item, *placeA);
        Allow(*item, *placeB);
    }
    boxTutorial->ShouldBeShown();
    Stuff* first = OpenAndRelease();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(boxTutorial->HintStuff(), first);
    EXPECT_FALSE(ClickHandShown());
    EXPECT_TRUE(SlideHandShown());
    const StuffHint* hint = boxTutorial->Hint();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->Shelf(), nullptr);
    EXPECT_TRUE(controller->GetSlideTutorial()->HandVisible()) << "drawn while the hint line is";

    // Places are told apart by the address of their transform. If the hint points at placeA, the
    // item goes to placeB, and the reverse.
    GridShelf& other = &hint->Shelf()->GetTransform() == &placeA->GetTransform() ? *placeB : *placeA;
    PlaceOn(*first, other);
    EXPECT_FALSE(boxTutorial->GetSceneObject().ActiveSelf()) << "any valid place ends the tutorial";
    EXPECT_FALSE(SlideHandShown());
    EXPECT_TRUE(controller->GetSlideTutorial()->HandVisible()) << "later slides must be seen";
}

TEST_F(LevelTutorialsTest, AnItemWithNoPlaceToPointAtGetsNoHandNorHintAndItsPlacementStillEndsTheTutorial) {
    // The only allowed place is switched off, so nothing can be pointed at; with a forbidden list every other
    // place still counts as valid.
    GridShelf& hidden = Shelf(1, 1, {0, 0, 3});
    hidden.GetSceneObject().SetActive(false);
    for (const auto& item : box->InitialStuff()) {
        Allow(*item, hidden);
        // placeB is forbidden, so placeA, neither allowed nor forbidden, is the place that still
        // counts as valid below.
        item->TargetPlaces()->SetForbiddenShelves({engine::Ref<AbstractTargetPlace>(placeB)});
    }
    boxTutorial->ShouldBeShown();
    Stuff* first = OpenAndRelease();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(boxTutorial->Hint(), nullptr);
    EXPECT_FALSE(SlideHandShown());
    EXPECT_TRUE(boxTutorial->GetSceneObject().ActiveSelf());

    PlaceOn(*first, *placeA);
    ASSERT_TRUE(first->IsOnValidPlace());
    EXPECT_FALSE(boxTutorial->GetSceneObject().ActiveSelf());
}

TEST_F(LevelTutorialsTest, TheHintTutorialWaitsForItsOwnItemAndPointsItHome) {
    Stuff* second = box->InitialStuff()[1].Get();
    Allow(*second, *placeB);
    // The tutorial is bound to the second item, so the first one coming out must not create a
    // hint.
    hintTutorial->SetTutorialStuff(second);
    hintTutorial->ShouldBeShown();

    Stuff* first = OpenAndRelease();
    // The stage text sets _showInOrder, so the first item out is the one at index 0.
    ASSERT_EQ(first, box->InitialStuff()[0].Get());
    EXPECT_EQ(hintTutorial->Hint(), nullptr);
    PlaceOn(*first, *placeA);
    // The box is already open, so a single tap brings out the next item.
    Tap();
    Wait(ClipsDone);
    ASSERT_EQ(box->LastShownStuff(), second);
    ASSERT_NE(hintTutorial->Hint(), nullptr);
    EXPECT_EQ(hintTutorial->Hint()->GetStuff(), second);
    EXPECT_EQ(&hintTutorial->Hint()->Shelf()->GetTransform(), &placeB->GetTransform());
}

TEST_F(LevelTutorialsTest, TheDrawerHandShowsOnceItsItemComesOut) {
    Stuff* first = box->InitialStuff()[0].Get();
    drawerTutorial->SetTutorialStuff(first);
    drawerTutorial->ShouldBeShown();
    EXPECT_FALSE(ClickHandShown());
    EXPECT_TRUE(drawerTutorial->AllDoors().empty()) << "no level above it: no doors to hear";
    OpenAndRelease();
    // The box tutorial was not started in this test, so a click hand shown here comes from the
    // drawer tutorial.
    EXPECT_TRUE(ClickHandShown());
    EXPECT_TRUE(drawerTutorial->ShouldShowTutorial());
}

TEST_F(LevelTutorialsTest, ThePackingTutorialLeadsEachItemInTurnAndEndsAfterTheLast) {
    engine::SceneObject& boxObject = scene->CreateObject("PackBox");
    // Switched off before the component is added, so PackBox joins an inactive object and stays in
    // one throughout the test.
    boxObject.SetActive(false);
    PackBox& packBox = boxObject.AddComponent<PackBox>();
    engine::SceneObject& holder = scene->CreateObject("PackTutorial");
    auto& tutorial = holder.AddComponent<Tutorial_PackBox>();
    Stuff& first = Item({0.2f, 0.2f, 0.2f});
    Stuff& second = Item({0.2f, 0.2f, 0.2f}, false, false, {1, 0.1f, 0});
    // The box and the item list are set before ShouldBeShown, which at once starts on index 0 and
    // makes the first hint.
    tutorial.SetBox(&packBox);
    tutorial.SetTutorialStuff({&first, &second});
    EXPECT_FALSE(tutorial.AllTutorialStuffIsPacked());

    tutorial.ShouldBeShown();
    EXPECT_EQ(tutorial.CurrentStuffIndex(), 0);
    ASSERT_EQ(tutorial.Hints().size(), 1u);
    EXPECT_EQ(tutorial.Hints()[0]->GetStuff(), &first);
    EXPECT_TRUE(SlideHandShown());
    Wait(3 * Frame);
    EXPECT_EQ(tutorial.CurrentStuffIndex(), 0) << "the first item is still out";

    // An inactive item counts as packed. The first going off moves the index from 0 to 1 and adds
    // a second hint; the second going off leaves no item, so the tutorial ends.
    first.GetSceneObject().SetActive(false); // packed away
    Wait(3 * Frame);
    EXPECT_EQ(tutorial.CurrentStuffIndex(), 1);
    ASSERT_EQ(tutorial.Hints().size(), 2u);
    EXPECT_EQ(tutorial.Hints()[1]->GetStuff(), &second);

    second.GetSceneObject().SetActive(false);
    Wait(3 * Frame);
    EXPECT_TRUE(tutorial.AllTutorialStuffIsPacked());
    EXPECT_FALSE(holder.ActiveSelf()) << "after the last item the tutorial switches off";
    EXPECT_FALSE(SlideHandShown());
}

} // namespace
} // namespace stowly
