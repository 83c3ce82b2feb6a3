/*
 * Drives the touch controller with injected finger and mouse events and checks their effects on
 * items, probes and the room camera. The fixture builds the cameras, a room, a shelf and the
 * controller in one scene; a test then adds a target, converts its world position to pixels
 * through the same camera and presses there. Finger sends one event and runs one frame, so a check
 * placed after it sees what the controller made of that event. The order in SetUp matters: the
 * controller gets its cameras before its first frame, and the colliders are synced with physics
 * before a finger looks for them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/cameras/RoomCamera.h"
#include "game/input/GameplayTouchesBlocker.h"
#include "game/input/IClickable.h"
#include "game/input/ITappable.h"
#include "game/input/UserInputController.h"
#include "game/level/Room.h"
#include "game/records/RecordTypes.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::TouchAction;
using engine::Vector2;
using engine::Vector3;

// Seconds per simulated frame. Waits in the tests are counts of it: Step(30) lets half a second
// pass, Step(60) a whole one.
constexpr double Frame = 1.0 / 60.0;

/// Notes every tap; refuses them once `open` is false.
class TapProbe final : public engine::Component, public ITappable {
public:
    void OnTap(const Vector2& screenPos) override { taps.push_back(screenPos); }
    bool CanBeTapped() const override { return open; }
    // The call is qualified because a plain GetLifetime() would find this override again and
    // recurse without end.
    const engine::Lifetime& GetLifetime() const override { return Component::GetLifetime(); }

    std::vector<Vector2> taps;
    bool open = true;
};

/// Notes the calls of a press in order.
class ClickProbe final : public engine::Component, public IClickable {
public:
    void OnPointerDown(const Vector2&) override { calls.emplace_back("down"); }
    void OnPointerUp(const Vector2&) override { calls.emplace_back("up"); }
    void OnClick(const Vector2&) override { calls.emplace_back("click"); }
    bool CanBeClicked() const override { return true; }
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return Component::GetLifetime(); }

    std::vector<std::string> calls;
};

/// A room camera rig looking straight down at a 60 by 60 room, a 2 by 2 floor place at the origin, and the touch
/// input driven by injected fingers on the default 540 x 960 screen.
class UserInputControllerTest : public testing::PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        RegisterRecordTypes();
        engine::InputSystem::Install();
        // Tests use bare pixel positions such as (270, 480), the middle of 540 x 960, so the size
        // must not depend on what ran earlier.
        engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
        engine::Scenes::SetActive(*scene);

        engine::SceneObject& rig = scene->CreateObject("Rig");
        rig.GetTransform().SetRotation(engine::Quaternion::Euler({90, 0, 0}));
        rig.SetActive(false);
        camera = &rig.CreateChild("Camera").AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        roomCamera = &rig.AddComponent<RoomCamera>();
        rig.SetActive(true);

        engine::SceneObject& roomObject = scene->CreateObject("Room");
        roomObject.GetTransform().SetPosition({0, -10, 0}); // below everything the fingers should find
        roomObject.SetActive(false);
        // Two high around y = -10, the box spans y from -11 to -9 and leaves the shelf top at 0,
        // and what stands on it, nearer to the camera.
        roomObject.AddComponent<engine::BoxCollider>().SetSize({60, 2, 60});
        Room& room = roomObject.AddComponent<Room>();
        roomObject.SetActive(true);
        roomCamera->SetCameraToRoom(room, true);

        shelf = &Shelf(2, 2);
        shelf->SetDirectionToCamera({0, 1, 0});
        input = &scene->CreateObject("Input").AddComponent<UserInputController>();
        input->SetCameras(camera, roomCamera);
        engine::Physics::SyncTransforms();
        Step(); // the controller starts and creates its actions
    }
    void TearDown() override {
        // Touches are injected through static calls, not through the scene, so a finger left down
        // by a failed ASSERT could still be pressing in the next test. This comes before the base
        // TearDown, which runs one more frame.
        engine::InputDevices::InjectReleaseAll();
        PlacementTest::TearDown();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }
    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static void Finger(int finger, TouchAction action, const Vector2& p) {
        engine::InputDevices::InjectTouch(finger, action, p.x, p.y);
        Step();
    }
    /// Down at `from`, a few moves to `to`, up there.
    static void Swipe(const Vector2& from, const Vector2& to, int moves = 4) {
        Finger(0, TouchAction::Down, from);
        for (int i = 1; i <= moves; ++i) {
            // The last step, i == moves, lands exactly on `to`: 200 px in 4 moves goes 50, 100,
            // 150, 200. With moves = 0 the loop is skipped and the swipe is a plain tap of two
            // frames.
            Finger(0, TouchAction::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
        Finger(0, TouchAction::Up, to);
    }

    /// A 1 x 1 x 1 block at `at` on the default layer, with a component of type T.
    template <class T>
    T& Block(const Vector3& at) {
        engine::SceneObject& object = scene->CreateObject("Block");
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
        T& probe = object.AddComponent<T>();
        engine::Physics::SyncTransforms();
        return probe;
    }

    // Only positions the item; it has no snap and holds no cells yet. The box centre is raised by
    // half its height of 0.3, so `at` is the point under the item and its top lies 0.3 above.
    Stuff& PlacedItem(const Vector3& at) {
        Stuff& item = Item({0.5f, 0.3f, 0.5f}, false, false, {0, 0.15f, 0});
        item.GetTransform().SetPosition(at);
        engine::Physics::SyncTransforms();
        return item;
    }

    engine::Camera* camera = nullptr;
    RoomCamera* roomCamera = nullptr;
    GridShelf* shelf = nullptr;
    UserInputController* input = nullptr;
};

TEST_F(UserInputControllerTest, ATapReachesAWillingTappableAtOnceAndEndsTheTouch) {
    TapProbe& probe = Block<TapProbe>({3, 0, 3});
    const Vector2 p = ScreenOf({3, 0.5f, 3});
    Finger(0, TouchAction::Down, p);
    ASSERT_EQ(probe.taps.size(), 1u);
    EXPECT_NEAR(probe.taps[0].x, p.x, 1e-3f);
    EXPECT_EQ(input->TouchType(), UserInputType::None) << "a tap drags nothing";
    const Vector3 rig = roomCamera->GetTransform().Position();
    // Far more than the 15 px that still count as a click elsewhere, so the camera would pan if
    // the touch were still live after the tap.
    Finger(0, TouchAction::Move, p + Vector2(120, 0));
    EXPECT_EQ(roomCamera->GetTransform().Position(), rig);
    Finger(0, TouchAction::Up, p + Vector2(120, 0));

    probe.open = false; // an unwilling tappable lets the touch through to the camera
    Finger(0, TouchAction::Down, p);
    EXPECT_EQ(probe.taps.size(), 1u);
    EXPECT_EQ(input->TouchType(), UserInputType::DragCameraOrClick);
    Finger(0, TouchAction::Up, p);
}

TEST_F(UserInputControllerTest, AClickableIsClickedWhenReleasedInPlaceAndLetGoWhenReleasedFarAway) {
    ClickProbe& probe = Block<ClickProbe>({-3, 0, 3});
    const Vector2 p = ScreenOf({-3, 0.5f, 3});
    Swipe(p, p + Vector2(5, 0), 1);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "click"}));

    probe.calls.clear();
    const Vector3 rig = roomCamera->GetTransform().Position();
    // 200 px in four moves turns the press into a camera drag. The probe then hears up instead of
    // click, so a pressed object still learns that the press is over.
    Swipe(p, p + Vector2(0, 200));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_NE(roomCamera->GetTransform().Position(), rig) << "a press that travels drags the camera";
}

TEST_F(UserInputControllerTest, AnItemIsPickedUpFollowsTheFingerAndSnapsWhereItIsDropped) {
    Stuff& item = PlacedItem({-3, 0, -3});
    int drags = 0;
    std::vector<bool> snaps;
    item.DragStarted.SubscribeFor(engine::ApplicationLifetime(), [&drags](Stuff&) { ++drags; });
    item.Snapped.SubscribeFor(engine::ApplicationLifetime(), [&snaps](Stuff&, bool fb) { snaps.push_back(fb); });

    const Vector2 from = ScreenOf({-3, 0.3f, -3});
    const Vector2 to = ScreenOf({0.1f, 0, 0.1f});
    Finger(0, TouchAction::Down, from);
    EXPECT_EQ(input->TouchType(), UserInputType::DragStuff);
    EXPECT_EQ(input->DraggedStuff(), &item);
    EXPECT_TRUE(item.IsDragged());
    EXPECT_EQ(drags, 1);
    for (int i = 1; i <= 4; ++i) {
        Finger(0, TouchAction::Move, from + (to - from) * (static_cast<float>(i) / 4.0f));
    }
    Finger(0, TouchAction::Up, to);
    EXPECT_FALSE(item.IsDragged());
    EXPECT_EQ(input->DraggedStuff(), nullptr);
    ASSERT_TRUE(item.IsSnapped());
    EXPECT_EQ(item.GetSceneObject().Parent(), &shelf->GetSceneObject());
    // A single entry also shows that hovering over the shelf during the moves raises no Snapped;
    // the drop alone does.
    EXPECT_EQ(snaps, std::vector<bool>{true}) << "a player's drop plays its feedbacks";
}

TEST_F(UserInputControllerTest, AFingerNearAnItemFindsItWithinTheSearchRadius) {
    // The item covers x and z from 0.05 to 0.55, inside the shelf's -1 to 1. The press beside it
    // therefore has the shelf under it, and the item must still win.
    Stuff& item = PlacedItem({0.3f, 0, 0.3f});
    const Vector2 beside = ScreenOf({0.3f, 0.3f, 0.3f}) + Vector2(-25, 0); // on the floor place, well within 100 px
    Finger(0, TouchAction::Down, beside);
    EXPECT_EQ(input->DraggedStuff(), &item);
    Finger(0, TouchAction::Up, beside);
}

TEST_F(UserInputControllerTest, AnItemDraggedWithItsRootMovesTheRootOnlyWhenTheRootMayMove) {
    for (const bool rootMayMove : {true, false}) {
        SCOPED_TRACE(rootMayMove ? "free root" : "root held (closed doors)");
        Stuff& root = Item({1.5f, 0.3f, 1.5f}, false, false, {0, 0.15f, 0});
        root.GetTransform().SetPosition({5, 0, -5});
        Stuff& inside = Item({0.3f, 0.3f, 0.3f}, false, false, {0, 0.15f, 0});
        inside.GetSceneObject().SetParent(&root.GetSceneObject());
        // Set after parenting, in world space: the inner item stands on the root's top at y = 0.3
        // and reaches up to 0.6, so the finger aimed there meets it before the root.
        inside.GetTransform().SetPosition({5, 0.3f, -5});
        inside.SetDraggedWithRootStuff(true);
        root.DisableDrag = !rootMayMove;
        engine::Physics::SyncTransforms();

        const Vector2 p = ScreenOf({5, 0.6f, -5});
        Finger(0, TouchAction::Down, p);
        // With the root held, the inner item is not taken out on its own either; the touch falls
        // through to the camera.
        EXPECT_EQ(input->DraggedStuff(), rootMayMove ? &root : nullptr);
        EXPECT_EQ(input->TouchType(), rootMayMove ? UserInputType::DragStuff : UserInputType::DragCameraOrClick);
        Finger(0, TouchAction::Up, p);
        engine::SceneObject::Destroy(root.GetSceneObject());
        Step();
    }
}

TEST_F(UserInputControllerTest, WithItemDragsDisabledAFingerOnAnItemDragsTheCamera) {
    PlacedItem({-3, 0, -3});
    input->DisableStuffDrag();
    Finger(0, TouchAction::Down, ScreenOf({-3, 0.3f, -3}));
    EXPECT_EQ(input->DraggedStuff(), nullptr);
    EXPECT_EQ(input->TouchType(), UserInputType::DragCameraOrClick);
    Finger(0, TouchAction::Up, ScreenOf({-3, 0.3f, -3}));
}

TEST_F(UserInputControllerTest, ADragOnTheFloorPansTheCameraAgainstTheFingerOnlyPastTheClickDistance) {
    const Vector2 centre = Vector2(270, 480);
    const Vector3 start = roomCamera->GetTransform().Position();
    // Moves to 7.5 and 15 px, both short of the distance at which a press becomes a drag.
    Swipe(centre, centre + Vector2(15, 0), 2);
    EXPECT_EQ(roomCamera->GetTransform().Position(), start) << "within the click distance nothing moves";

    Swipe(centre, centre + Vector2(200, 0));
    const Vector3 moved = roomCamera->GetTransform().Position();
    EXPECT_LT(moved.x, start.x) << "the content follows the finger, so the rig goes the other way";
    EXPECT_NEAR(moved.y, start.y, 1e-4f);
}

TEST_F(UserInputControllerTest, ASecondFingerPinchesAndSpreadingTheFingersZoomsIn) {
    const float before = roomCamera->OrthographicSize();
    Finger(0, TouchAction::Down, {170, 480});
    Finger(1, TouchAction::Down, {370, 480});
    EXPECT_EQ(input->TouchType(), UserInputType::ZoomCamera);
    // The gap between the fingers grows from 200 px to 300 and then 400, while the midpoint goes
    // from x = 270 to 320 and back. The fingers move in separate frames, so the pinch also has to
    // cope with one standing still.
    Finger(1, TouchAction::Move, {470, 480});
    Finger(0, TouchAction::Move, {70, 480});
    EXPECT_LT(roomCamera->OrthographicSize(), before);
    // The size check says nothing about the position, where a bad division would leave NaN or
    // infinity.
    EXPECT_TRUE(std::isfinite(roomCamera->GetTransform().Position().x));
    Finger(1, TouchAction::Up, {470, 480});
    EXPECT_EQ(input->TouchType(), UserInputType::None);
    Finger(0, TouchAction::Up, {70, 480});
}

TEST_F(UserInputControllerTest, ASecondFingerDropsAnItemJustPickedUpButNotOneDraggedForAWhile) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "late second finger" : "early second finger");
        Stuff& item = PlacedItem({-3, 0, -3});
        const Vector2 p = ScreenOf({-3, 0.3f, -3});
        Finger(0, TouchAction::Down, p);
        ASSERT_EQ(input->DraggedStuff(), &item);
        if (late) {
            // The quotient is the number of frames in the time limit, rounded down by the cast; 5
            // more put the second finger clearly past it.
            Step(static_cast<int>(UserInputController::SecondFingerDropsDragWithin / Frame) + 5);
        }
        Finger(1, TouchAction::Down, p + Vector2(200, 0));
        // An early second finger is taken as the start of a pinch, so the item is let go and the
        // zoom takes over. A late one leaves the drag as it is.
        EXPECT_EQ(input->TouchType(), late ? UserInputType::DragStuff : UserInputType::ZoomCamera);
        EXPECT_EQ(item.IsDragged(), late);
        Finger(1, TouchAction::Up, p + Vector2(200, 0));
        Finger(0, TouchAction::Up, p);
        EXPECT_FALSE(item.IsDragged());
        engine::SceneObject::Destroy(item.GetSceneObject());
        Step();
    }
}

TEST_F(UserInputControllerTest, TwoQuickTapsInOnePlaceAreADoubleTapThatTogglesTheZoom) {
    std::vector<Vector2> doubles;
    input->DoubleTap.SubscribeFor(engine::ApplicationLifetime(), [&doubles](Vector2 p) { doubles.push_back(p); });
    const float before = roomCamera->OrthographicSize();
    const Vector2 p{300, 500};
    Swipe(p, p, 0);
    EXPECT_TRUE(doubles.empty());
    // The second press comes two frames after the first, about 33 ms, and 5 px away, near enough
    // in time and place to count.
    Swipe(p + Vector2(5, 0), p + Vector2(5, 0), 0);
    ASSERT_EQ(doubles.size(), 1u);
    Step(60); // the zoom glides
    EXPECT_NE(roomCamera->OrthographicSize(), before);

    Step(60); // far apart in time: two single taps
    Swipe(p, p, 0);
    // Half a second between the taps is too long, so the count stays at 1. The longer wait before
    // them keeps the first one from pairing with the earlier taps.
    Step(30);
    Swipe(p, p, 0);
    EXPECT_EQ(doubles.size(), 1u);
}

TEST_F(UserInputControllerTest, ABlockerSwallowsTouchesAndTheWheelOverItButNotBesideIt) {
    TapProbe& probe = Block<TapProbe>({3, 0, 3});
    const Vector2 p = ScreenOf({3, 0.5f, 3});
    engine::SceneObject& panel = scene->CreateObject("Panel");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({100, 100});
    // The rect is placed in pixels, since a blocker covers screen area and not a spot in the
    // world.
    panel.GetTransform().SetPosition({p.x, p.y, 0});
    panel.AddComponent<GameplayTouchesBlocker>();

    Finger(0, TouchAction::Down, p);
    EXPECT_TRUE(probe.taps.empty());
    EXPECT_EQ(input->TouchType(), UserInputType::None);
    Finger(0, TouchAction::Up, p);

    const float before = roomCamera->OrthographicSize();
    engine::InputDevices::InjectMouseMove(p.x, p.y);
    engine::InputDevices::InjectMouseWheel(0, 1);
    Step();
    EXPECT_FLOAT_EQ(roomCamera->OrthographicSize(), before);

    engine::InputDevices::InjectMouseMove(p.x, p.y - 300);
    engine::InputDevices::InjectMouseWheel(0, 1);
    Step();
    EXPECT_LT(roomCamera->OrthographicSize(), before) << "the wheel zooms in beside the panel";

    // With the panel gone the same press reaches the probe, which shows that nothing else was
    // holding it back.
    panel.SetActive(false);
    Finger(0, TouchAction::Down, p);
    EXPECT_EQ(probe.taps.size(), 1u);
    Finger(0, TouchAction::Up, p);
}

} // namespace
} // namespace stowly
