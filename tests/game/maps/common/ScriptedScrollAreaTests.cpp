/*
 * Runs the town's and the house's scroll areas through the same snaps and follows and checks where
 * each camera ends up looking. Both cameras start at the same position and angle and share one
 * target, so a difference in focus comes from the scroll areas themselves. Snaps are checked at
 * once or by their flags, follows after a counted number of frames. The scene is built anew for
 * each test by the shared fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/types/Types.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/maps/city/MapScrollArea.h"
#include "game/maps/home/MapScrollArea.h"
#include "tests/game/maps/common/MapSceneFixture.h"

namespace stowly::maps {
namespace {

// Half a second is 30 frames, an even number, so that halfway falls exactly on a frame.
constexpr float FollowSeconds = 0.5f;
constexpr int FramesToHalfway = 15; // FollowSeconds / 2 at 60 frames a second

// The town and the house side by side, each with a camera looking 45 degrees down along +Z over a scroll plane at
// height 0, and a target for both to follow.
constexpr const char* TwoMaps = R"({
    "name": "Maps",
    "children": [
        {"name": "CityCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "_orthographic": true, "_orthographicSize": 10}]},
        {"name": "CityScroll", "components": [{"type": "City.MapScrollArea", "_camera": "CityCamera:Camera",
                                                "_areaCenter": [0, 0], "_areaSize": [100, 100]}]},
        {"name": "HouseCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "_orthographic": true, "_orthographicSize": 10}]},
        {"name": "HouseScroll", "components": [{"type": "Home.MapScrollArea", "_camera": "HouseCamera:Camera",
                                                 "_areaCenter": [0, 0], "_areaSize": [100, 100]}]},
        {"name": "Target", "position": [8, 0, 4]}
    ]
})";

class ScriptedScrollAreaTest : public testing::MapSceneFixture {
protected:
    static void SetUpTestSuite() {
        engine::SceneRuntime::Install();
        engine::Types::Register<engine::Camera>("Camera");
        engine::Types::Register<city::MapScrollArea>("City.MapScrollArea");
        engine::Types::Register<home::MapScrollArea>("Home.MapScrollArea");
    }
    void SetUp() override {
        Build("Maps", TwoMaps);
        cityScroll = root->Find("CityScroll")->GetComponent<city::MapScrollArea>();
        houseScroll = root->Find("HouseScroll")->GetComponent<home::MapScrollArea>();
        // The scroll areas go on reading this transform after Follow returns, so it has to stay
        // alive while they follow. It belongs to the scene, which lasts until TearDown.
        target = &root->Find("Target")->GetTransform();
        ASSERT_NE(cityScroll, nullptr);
        ASSERT_NE(houseScroll, nullptr);
    }
    // Compares the axes one by one, so a failure names the axis. The tolerance absorbs rounding
    // from projecting the camera onto the plane.
    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    city::MapScrollArea* cityScroll = nullptr;
    home::MapScrollArea* houseScroll = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(ScriptedScrollAreaTest, TheTownSnapsStraightDownToItsPlaneWhereTheHouseLooksAlongTheViewRay) {
    const engine::Vector3 raised(3.0f, 2.0f, 5.0f);
    cityScroll->SnapTo(raised, false, 0.0f);
    houseScroll->SnapTo(raised, false, 0.0f);
    // The town just drops the height: (3, 2, 5) becomes (3, 0, 5).
    ExpectNear(cityScroll->FocusPoint(), engine::Vector3(3.0f, 0.0f, 5.0f));
    // The house carries on along the 45 degree view ray: 2 down also means 2 forward along Z, so Z
    // goes from 5 to 7.
    ExpectNear(houseScroll->FocusPoint(), engine::Vector3(3.0f, 0.0f, 7.0f));
}

TEST_F(ScriptedScrollAreaTest, BothCloseInOnAFollowedTargetAlikeAndOnlyTheHouseTakesAnOffset) {
    const engine::Vector3 offset(4.0f, 0.0f, 4.0f);
    cityScroll->Follow(target, FollowSeconds);
    houseScroll->Follow(target, offset, FollowSeconds);
    // The first frame after Follow leaves the focus at its starting point, the origin, where a
    // camera at height 10 and Z -10 looks at 45 degrees. The catch-up is counted from here.
    Run(1);
    ExpectNear(cityScroll->FocusPoint(), engine::Vector3::Zero());
    ExpectNear(houseScroll->FocusPoint(), engine::Vector3::Zero());

    // Halfway through the catch-up time both have covered 1 - 2^-5 of the way.
    Run(FramesToHalfway);
    // This is 31/32, or 0.96875. As both start at the origin, the expected focus is the goal times
    // this factor: (7.75, 0, 3.875) for the town, and (11.625, 0, 7.75) for the house, whose goal
    // is (12, 0, 8).
    constexpr float Covered = 1.0f - 1.0f / 32.0f;
    ExpectNear(cityScroll->FocusPoint(), target->Position() * Covered);
    ExpectNear(houseScroll->FocusPoint(), (target->Position() + offset) * Covered);

    // From then on they sit on the target, and stay on it as it moves.
    Run(FramesToHalfway + 2);
    target->SetPosition(engine::Vector3(-6.0f, 0.0f, 2.0f));
    Run(1);
    // One frame is enough to be on the moved target; the catch-up does not start over. The house
    // keeps its offset and looks at (-2, 0, 6).
    ExpectNear(cityScroll->FocusPoint(), target->Position());
    ExpectNear(houseScroll->FocusPoint(), target->Position() + offset);
    EXPECT_TRUE(cityScroll->IsFollowing());

    // A snap ends either follow.
    cityScroll->SnapTo(engine::Vector3::Zero(), true, 0.0f);
    houseScroll->SnapTo(engine::Vector3::Zero(), true, 0.0f);
    // The flags are read with no frame in between, so the follow ends and the snap begins within
    // the SnapTo call.
    EXPECT_FALSE(cityScroll->IsFollowing());
    EXPECT_FALSE(houseScroll->IsFollowing());
    EXPECT_TRUE(cityScroll->IsSnapping());
    EXPECT_TRUE(houseScroll->IsSnapping());
}

// The house has the overload without an offset, but calling it starts nothing. Waiting 32 frames,
// longer than the catch-up, shows that no movement comes later either.
TEST_F(ScriptedScrollAreaTest, TheHouseIgnoresAFollowWithoutOffset) {
    houseScroll->Follow(target, FollowSeconds);
    Run(2 * FramesToHalfway + 2);
    EXPECT_FALSE(houseScroll->IsFollowing());
    ExpectNear(houseScroll->FocusPoint(), engine::Vector3::Zero());
}

} // namespace
} // namespace stowly::maps
