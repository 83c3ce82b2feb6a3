/*
 * Checks that snapping a scroll area to a point moves its tilted camera so that the point lies on
 * the view axis. The fixture builds a small scene from JSON text, looks the scroll component up by
 * object name and runs one frame. The test then snaps and reads back both the focus on the floor
 * and the camera's own transform.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/types/Types.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/maps/home/MapScrollArea.h"

namespace stowly::home {
namespace {

constexpr double Frame = 1.0 / 60.0;

// A camera looking 45 degrees down along +Z over a scroll plane at height 0.
constexpr const char* HouseView = R"({
    "name": "Map",
    "children": [
        {"name": "MapCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "_orthographic": true, "_orthographicSize": 10}]},
        {"name": "Scroll", "components": [{"type": "Home.MapScrollArea", "_camera": "MapCamera:Camera",
                                            "_areaCenter": [0, 0], "_areaSize": [100, 100]}]}
    ]
})";

class MapScrollAreaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::SceneRuntime::Install();
        // The registered names must match the "type" strings in HouseView, and must exist before
        // the template is built from it.
        engine::Types::Register<engine::Camera>("Camera");
        engine::Types::Register<MapScrollArea>("Home.MapScrollArea");
    }
    void SetUp() override {
        scene = &engine::Scenes::Create("Home");
        engine::Scenes::SetActive(*scene);
        const auto file = engine::ContentFile::Parse("scenes/View.json", HouseView);
        root = &engine::SceneBuilder::BuildTemplate(file, nullptr);
        scroll = root->Find("Scroll")->GetComponent<MapScrollArea>();
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown,
        // which uses the scene and not this pointer.
        ASSERT_NE(scroll, nullptr);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }

    engine::Scene* scene = nullptr;
    engine::SceneObject* root = nullptr;
    MapScrollArea* scroll = nullptr;
};

TEST_F(MapScrollAreaTest, ASnapCentresARaisedPointWhereTheViewRayThroughItMeetsTheFloor) {
    // From height 10 at z -10, a 45-degree ray moves 10 forward while falling 10, so it lands at z
    // 0.
    EXPECT_NEAR(scroll->FocusPoint().z, 0.0f, 1e-3f) << "the camera starts over the origin";
    // A pin 2 units above (3, 0, 5): seen along the 45-degree view it lies over (3, 0, 7).
    scroll->SnapTo(engine::Vector3(3.0f, 2.0f, 5.0f), false, 0.0f);
    // Falling the pin's 2 units to the floor carries the ray 2 further along z: 5 + 2 = 7, while x
    // stays 3.
    const engine::Vector3 focus = scroll->FocusPoint();
    EXPECT_NEAR(focus.x, 3.0f, 1e-3f);
    EXPECT_NEAR(focus.y, 0.0f, 1e-3f);
    EXPECT_NEAR(focus.z, 7.0f, 1e-3f);

    // The camera then looks straight through the pin.
    const engine::Transform& camera = root->Find("MapCamera")->GetTransform();
    const engine::Vector3 toPin = engine::Vector3(3.0f, 2.0f, 5.0f) - camera.Position();
    // The cross product of parallel vectors is zero, so each component near zero means the pin
    // lies on the camera's axis.
    const engine::Vector3 side = engine::Vector3::Cross(toPin, camera.Forward());
    EXPECT_NEAR(side.x, 0.0f, 1e-3f);
    EXPECT_NEAR(side.y, 0.0f, 1e-3f);
    EXPECT_NEAR(side.z, 0.0f, 1e-3f);

    // A point on the floor is its own focus.
    scroll->SnapTo(engine::Vector3(-4.0f, 0.0f, 1.0f), false, 0.0f);
    EXPECT_NEAR(scroll->FocusPoint().x, -4.0f, 1e-3f);
    EXPECT_NEAR(scroll->FocusPoint().z, 1.0f, 1e-3f);
}

} // namespace
} // namespace stowly::home
