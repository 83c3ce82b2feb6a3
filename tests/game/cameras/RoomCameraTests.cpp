/*
 * Drives a room camera through its public calls and checks its size, offset, speed and limits
 * against hand-worked values. The fixture builds a rig with a child camera and makes box-shaped
 * rooms on demand; a test frames a room, starts a drag or pinch, feeds it finger positions, then
 * calls the no-input update to watch the camera glide or spring back. Gestures need their start
 * call before updates, and a drag needs a frame in between for time to pass. The last test needs
 * no rig, since it calls a static function.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/cameras/RoomCamera.h"
#include "game/items/placement/GameLayers.h"
#include "game/level/Room.h"
#include "game/records/GameSettings.h"
#include "game/records/RecordTypes.h"

namespace stowly {
namespace {

constexpr double Frame = 1.0 / 60.0;

/// A rig looking along +z at rooms built around the origin, on the default 540 x 960 screen.
class RoomCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLayers::Define();
        RegisterRecordTypes();
        engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
        scene = &engine::Scenes::Create("RoomCamera");
        engine::SceneObject& rig = scene->CreateObject("Rig");
        // The rig stays inactive while it is put together and is activated last, so it goes live
        // with its child camera already in place.
        rig.SetActive(false);
        engine::SceneObject& lens = rig.CreateChild("Camera");
        camera = &lens.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        roomCamera = &rig.AddComponent<RoomCamera>();
        rig.SetActive(true);
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        // A frame runs after the unload so that work left to the frame loop is finished before the
        // next test creates its scene.
        engine::FrameLoop::RunFrame(Frame, false);
    }

    /// A room whose measuring box is `size` wide, high and deep, centred at `at`.
    Room& MakeRoom(const engine::Vector3& size, const engine::Vector3& at = {}) {
        engine::SceneObject& object = scene->CreateObject("Room");
        object.GetTransform().SetPosition(at);
        // Inactive until the collider has its size and the Room is attached, so the room becomes
        // active with its measuring box complete.
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        Room& room = object.AddComponent<Room>();
        object.SetActive(true);
        return room;
    }

    // The usual starting point: a 30 x 28 x 10 room at the origin, with the camera at its default
    // size.
    Room& FramedRoom() {
        Room& room = MakeRoom({30, 28, 10});
        roomCamera->SetCameraToRoom(room, true);
        return room;
    }

    static void Step() { engine::FrameLoop::RunFrame(Frame, false); }

    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    RoomCamera* roomCamera = nullptr;
};

// No room is set here, so both values must come from the rig's own start-up.
TEST_F(RoomCameraTest, CreationSetsTheDefaultSizeAndBackground) {
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), RoomCamera::DefaultOrtoSize);
    EXPECT_NEAR(camera->BackgroundColor().g, 219.0f / 255.0f, 1e-6f);
}

// A limit is half the room's extent minus half of what the camera shows. At size 10 the view
// reaches 10 units up and 10 x 540 / 960 = 5.625 units sideways.
TEST_F(RoomCameraTest, MoveLimitsAreWhatTheRoomLeavesVisibleAtTheCurrentSize) {
    FramedRoom();
    const engine::Vector3 extents = roomCamera->RoomBounds().Extents();
    EXPECT_FLOAT_EQ(roomCamera->MaxVerticalMove(), extents.y - 10.0f);
    EXPECT_FLOAT_EQ(roomCamera->MaxHorizontalMove(), extents.x - 0.5625f * 10.0f);

    roomCamera->ZoomCameraStart({0, 0}, {100, 0});
    roomCamera->ZoomCameraUpdate({0, 0}, {1, 0}); // as far out as the pinch goes
    EXPECT_FLOAT_EQ(roomCamera->MaxVerticalMove(), 0.0f);
    EXPECT_FLOAT_EQ(roomCamera->MaxHorizontalMove(), 0.0f);
    // With both limits at zero, even a drag of 300 by 500 pixels must leave the offset untouched.
    roomCamera->DragCameraStart({100, 100, 0});
    Step();
    roomCamera->DragCamera({400, 600, 0});
    EXPECT_FLOAT_EQ(roomCamera->TotalOffset().x, 0.0f);
    EXPECT_FLOAT_EQ(roomCamera->TotalOffset().y, 0.0f);
}

TEST_F(RoomCameraTest, PinchOvershootsByATenthAndSpringsBackOntoTheLimit) {
    FramedRoom();
    roomCamera->ZoomCameraStart({0, 0}, {100, 0});
    // The fingers close from 100 pixels apart to 1, which asks for a hundred times the size; the
    // result is held at the maximum plus a tenth.
    roomCamera->ZoomCameraUpdate({0, 0}, {1, 0});
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), roomCamera->MaxOrtoSize() * 1.1f);

    const float max = roomCamera->MaxOrtoSize();
    float size = camera->OrthographicSize();
    roomCamera->UpdateWhileNoUserInput();
    // One update closes a quarter of the gap between the current size and the limit.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size + (max - size) * 0.25f);
    for (int i = 0; i < 30; ++i) {
        roomCamera->UpdateWhileNoUserInput();
    }
    // Exact equality is intended. Quarter steps alone would still leave about 0.013 % of the gap
    // after 31 updates, so the spring has to land on the limit itself.
    EXPECT_EQ(camera->OrthographicSize(), max);

    roomCamera->ZoomCameraStart({0, 0}, {100, 0});
    // Spreading from 100 to 10000 pixels asks for a hundredth of the size, so the clamp at the
    // small end takes over, a tenth below the minimum.
    roomCamera->ZoomCameraUpdate({0, 0}, {10000, 0});
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), RoomCamera::DefaultMinOrtoSize * 0.9f);
    for (int i = 0; i < 30; ++i) {
        roomCamera->UpdateWhileNoUserInput();
    }
    EXPECT_EQ(camera->OrthographicSize(), RoomCamera::DefaultMinOrtoSize);
}

TEST_F(RoomCameraTest, FingersAtOnePointOrNoTimePassingLeaveTheCameraFinite) {
    FramedRoom();
    // A spread of zero gives no ratio to scale by, so neither this start nor the first update may
    // divide by it.
    roomCamera->ZoomCameraStart({50, 50}, {50, 50});
    roomCamera->ZoomCameraUpdate({50, 50}, {50, 50});
    roomCamera->ZoomCameraUpdate({40, 50}, {60, 50}); // the pinch starts from here
    roomCamera->ZoomCameraUpdate({30, 50}, {70, 50});
    EXPECT_TRUE(std::isfinite(camera->OrthographicSize()));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), RoomCamera::DefaultMinOrtoSize * 0.9f); // 10 × 20 ÷ 40, clamped

    roomCamera->DragCameraStart({100, 100, 0});
    roomCamera->DragCamera({200, 300, 0}); // same frame: no time has passed
    // A speed computed over zero elapsed time would reach the position only through the glide, so
    // several updates run before the check.
    for (int i = 0; i < 5; ++i) {
        roomCamera->UpdateWhileNoUserInput();
    }
    const engine::Vector3 position = roomCamera->GetTransform().Position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_TRUE(std::isfinite(roomCamera->ScrollOffsetSpeed().x));
}

TEST_F(RoomCameraTest, ContentFollowsTheFingerAndAFlingGlidesWithDecayingSpeed) {
    FramedRoom();
    roomCamera->DragCameraStart({270, 480, 0});
    Step();
    roomCamera->DragCamera({260, 470, 0});
    // World units per screen pixel: the view is 2 x 10 units high over 960 pixels, about 0.0208.
    // Ten pixels therefore move the offset by about 0.208.
    const float s = 2.0f * 10.0f / 960.0f;
    // The finger moved left and down while the offset grew: the camera goes the opposite way,
    // which keeps the content under the finger.
    EXPECT_NEAR(roomCamera->TotalOffset().x, 10 * s, 1e-5f);
    EXPECT_NEAR(roomCamera->TotalOffset().y, 10 * s, 1e-5f);

    const engine::Vector2 speed = roomCamera->ScrollOffsetSpeed();
    // A squared speed of 0.1 is the threshold below which the glide stops, so the fling has to
    // start above it for the checks that follow to mean anything.
    EXPECT_GT(speed.SqrMagnitude(), 0.1f);
    Step();
    const engine::Vector2 before = roomCamera->TotalOffset();
    roomCamera->UpdateWhileNoUserInput();
    EXPECT_GT(roomCamera->TotalOffset().x, before.x);
    // An update keeps nine tenths of the speed.
    EXPECT_NEAR(roomCamera->ScrollOffsetSpeed().x, speed.x * 0.9f, 1e-4f);

    for (int i = 0; i < 200; ++i) {
        roomCamera->UpdateWhileNoUserInput();
    }
    const engine::Vector2 rest = roomCamera->TotalOffset();
    // The decay isn't expected to reach zero; it is enough that the speed drops to the threshold,
    // after which another update no longer moves the offset.
    EXPECT_LE(roomCamera->ScrollOffsetSpeed().SqrMagnitude(), 0.1f);
    roomCamera->UpdateWhileNoUserInput();
    EXPECT_EQ(roomCamera->TotalOffset().x, rest.x);
}

TEST_F(RoomCameraTest, AFingerAtTheLeftEdgePushesStraightToTheLeftLimit) {
    FramedRoom();
    Step();
    // The point is on the left edge at half the screen's height, so only the horizontal axis
    // scrolls, and a single call goes all the way to the limit.
    roomCamera->MoveCameraIfNeededWhileDragStuff({0, 480});
    EXPECT_FLOAT_EQ(roomCamera->TotalOffset().x, -roomCamera->MaxHorizontalMove());
    EXPECT_FLOAT_EQ(roomCamera->TotalOffset().y, 0.0f);

    roomCamera->MoveCameraIfNeededWhileDragStuff({270, 480}); // the middle scrolls nothing
    EXPECT_FLOAT_EQ(roomCamera->TotalOffset().x, -roomCamera->MaxHorizontalMove());
}

TEST_F(RoomCameraTest, WithoutAnEdgeBandOrSpeedAFingerAtTheEdgeScrollsNothing) {
    FramedRoom();
    Step();
    GameSettings& settings = *GameSettings::Instance();
    for (const char* knob : {"_scrollArea", "_scrollSpeed"}) {
        // Both knobs are put back to working values at the start of a pass and then one is zeroed,
        // so a pass tests that knob alone. ReadMember yields a false value on success, hence
        // ASSERT_FALSE.
        ASSERT_FALSE(engine::Json::ReadMember(settings, "_scrollArea", nlohmann::json(0.15f)));
        ASSERT_FALSE(engine::Json::ReadMember(settings, "_scrollSpeed", nlohmann::json(2.0f)));
        ASSERT_FALSE(engine::Json::ReadMember(settings, knob, nlohmann::json(0.0f)));
        // The corner lies on an edge of both axes, so one call covers horizontal and vertical
        // scrolling.
        roomCamera->MoveCameraIfNeededWhileDragStuff({0, 0});
        EXPECT_EQ(roomCamera->TotalOffset().x, 0.0f) << knob;
        EXPECT_EQ(roomCamera->TotalOffset().y, 0.0f) << knob;
    }
    // The last pass ends with the speed at zero and the band already reset, so only the speed has
    // to be restored for later users of these settings.
    ASSERT_FALSE(engine::Json::ReadMember(settings, "_scrollSpeed", nlohmann::json(2.0f)));
}

TEST_F(RoomCameraTest, ARoomKeepsItsFramingAcrossASwitch) {
    Room& first = FramedRoom();
    // The drag moves the first room's view off its initial framing; without it, a switch that
    // merely reset the camera would pass too.
    roomCamera->DragCameraStart({270, 480, 0});
    Step();
    roomCamera->DragCamera({200, 400, 0});
    const engine::Vector2 offset = roomCamera->TotalOffset();
    const engine::Vector3 position = roomCamera->GetTransform().Position();

    // The framing must be saved before the camera leaves the room, because the switch replaces the
    // offset and position.
    roomCamera->SaveRoomCameraProperties(first);
    Room& second = MakeRoom({12, 12, 12}, {100, 0, 0});
    roomCamera->SetCameraToRoom(second, true);
    EXPECT_NE(roomCamera->GetTransform().Position().x, position.x);

    roomCamera->SaveRoomCameraProperties(second);
    roomCamera->SetCameraToRoom(first, true);
    EXPECT_FLOAT_EQ(roomCamera->TotalOffset().x, offset.x);
    EXPECT_FLOAT_EQ(roomCamera->TotalOffset().y, offset.y);
    EXPECT_FLOAT_EQ(roomCamera->GetTransform().Position().x, position.x);
}

TEST_F(RoomCameraTest, ABigRoomRaisesTheMaximumZoomToItsFitSize) {
    Room& room = MakeRoom({60, 40, 10});
    // With false the maximum stays at its default although this room needs more; the same room
    // with true raises it to the size that fits the whole box.
    roomCamera->SetCameraToRoom(room, false);
    EXPECT_FLOAT_EQ(roomCamera->MaxOrtoSize(), RoomCamera::DefaultMaxOrtoSize);
    roomCamera->SetCameraToRoom(room, true);
    EXPECT_FLOAT_EQ(roomCamera->MaxOrtoSize(), roomCamera->GetZoomToFitBB(roomCamera->RoomBounds()));
    EXPECT_GT(roomCamera->MaxOrtoSize(), RoomCamera::DefaultMaxOrtoSize);
}

TEST_F(RoomCameraTest, AStaticRigNeverMovesButItsSizeStillSpringsBack) {
    FramedRoom();
    roomCamera->StaticCamera = true;
    const engine::Vector3 position = roomCamera->GetTransform().Position();
    roomCamera->DragCameraStart({270, 480, 0});
    Step();
    roomCamera->DragCamera({100, 100, 0});
    roomCamera->LookAt(engine::Vector3{5, 5, 0}, false);
    roomCamera->MoveCameraIfNeededWhileDragStuff({0, 0});
    EXPECT_EQ(roomCamera->GetTransform().Position().x, position.x);
    EXPECT_EQ(roomCamera->GetTransform().Position().y, position.y);

    // A size of 3 is below the minimum, so the no-input update has to enlarge it even though the
    // rig's position is frozen.
    camera->SetOrthographicSize(3.0f);
    roomCamera->UpdateWhileNoUserInput();
    EXPECT_GT(camera->OrthographicSize(), 3.0f);
}

TEST_F(RoomCameraTest, ScriptedZoomToTheRoomWidensTheLimitsOnlyWhileItRuns) {
    FramedRoom();
    roomCamera->ZoomToFitRoomBounds(0.25f);
    EXPECT_EQ(roomCamera->ExtraVisibleArea.x, roomCamera->ZoomExtraVisibleArea.x);
    // Thirty frames are half a second, twice the length of the zoom. The zoom advances with the
    // frame loop, without calls to the no-input update.
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_NEAR(camera->OrthographicSize(), roomCamera->GetZoomToFitBB(roomCamera->RoomBounds()), 1e-4f);
    EXPECT_EQ(roomCamera->ExtraVisibleArea.x, 0.0f);
    EXPECT_NEAR(roomCamera->TotalOffset().x, 0.0f, 1e-4f);
}

TEST_F(RoomCameraTest, MouseWheelZoomsWithinTheLimits) {
    FramedRoom();
    roomCamera->ZoomByWheel(1.0f);
    // One wheel step takes the size from 10 to 9. The large step the other way stops at the
    // maximum itself, without the tenth of overshoot that a pinch gets.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f);
    roomCamera->ZoomByWheel(-100.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), roomCamera->MaxOrtoSize());
}

TEST(RoomCameraViewport, OffsetToFitPerAxis) {
    struct Case {
        engine::Vector3 viewport;
        engine::Vector2 expected;
    };
    // With a margin of 0.1, a positive coordinate is measured from 1 - 0.1 = 0.9 and a negative
    // one from 0.1, while zero stays zero. So 1.2 gives 0.3, 0.5 gives -0.4 and -0.3 gives -0.4,
    // with the axes handled independently.
    const Case cases[] = {
        {{1.2f, 0.5f, 0}, {1.2f - 0.9f, 0.5f - 0.9f}},
        {{-0.3f, 0, 0}, {-0.3f - 0.1f, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector2 got = RoomCamera::ViewportOffsetToFit(c.viewport, 0.1f);
        EXPECT_NEAR(got.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6f);
    }
}

} // namespace
} // namespace stowly
