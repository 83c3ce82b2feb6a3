/*
 * Checks how GameCamera fits a fixed reference view to screens of different shape. Each case sets
 * the screen, prepares an inactive object with a camera and listeners, then activates it and
 * compares the camera's values with hand-worked ones and with the events raised. The angle
 * conversions are also tested alone, as is the camera the component creates for itself.
 */
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "toolkit/cameras/GameCamera.h"
#include "toolkit/kit/KitFixture.h"

namespace quillora {
namespace {

using testing::KitTest;

struct ScreenCase {
    int width;
    int height;
    bool fovApplied;
    // Used only when fovApplied is true; for the other case it is a filler.
    float verticalFov;      // by hand: 2 atan(tan(35.9834 / 2) / aspect)
    // For 768x1024 this is 540 x 1024 / 768 = 720. For 540x1260 it comes to 1260 and is held at
    // 960.
    float orthographicSize; // by hand: min(960, 0.5625 x 960 x height / width)
};

// 540x960 is the reference aspect (9:16): the default horizontal angle is exactly what a 60 degree vertical angle
// shows there. 540x1260 (3:7) is narrower, so the vertical angle opens up; 768x1024 (3:4) is wider, so the
// perspective stays and the orthographic size shrinks to keep the reference's width.
const ScreenCase Screens[] = {
    {540, 960, true, 60.0f, 960.0f},
    {540, 1260, true, 74.308f, 960.0f},
    {768, 1024, false, 0.0f, 720.0f},
};

class GameCameraTest : public KitTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(GameCameraTest, FitsTheReferenceToTheScreenAspect) {
    const ScreenCase& screen = GetParam();
    engine::Screen::SetSize(screen.width, screen.height);
    engine::SceneObject& object = scene.CreateObject("Camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    // An angle that none of the cases expects, so an untouched perspective can be told from a
    // fitted one.
    camera.SetFieldOfView(40.0f);
    std::vector<float> fovs;
    std::vector<float> sizes;
    // The fit happens on activation and raises its events there, so the listeners must be in place
    // first. On an active object they would miss the only events.
    object.SetActive(false);
    GameCamera& game = object.AddComponent<GameCamera>();
    game.FovChanged.SubscribeFor(object.GetLifetime(), [&fovs](float fov) { fovs.push_back(fov); });
    game.OrthographicSizeChanged.SubscribeFor(object.GetLifetime(), [&sizes](float size) { sizes.push_back(size); });
    object.SetActive(true);

    EXPECT_EQ(game.Camera(), &camera);
    if (screen.fovApplied) {
        EXPECT_NEAR(camera.FieldOfView(), screen.verticalFov, 0.01f);
        ASSERT_EQ(fovs.size(), 1u);
        EXPECT_EQ(fovs[0], camera.FieldOfView());
    } else {
        EXPECT_EQ(camera.FieldOfView(), 40.0f);
        EXPECT_TRUE(fovs.empty());
    }
    EXPECT_NEAR(camera.OrthographicSize(), screen.orthographicSize, 1e-3f);
    // The size is announced exactly once in each case, even where the perspective stays as it was.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], camera.OrthographicSize());
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablet, GameCameraTest, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(GameCameraAngles, HorizontalAndVerticalAnglesConvertBothWays) {
    // tan(30) x 0.5625 is about 0.3248, whose arc tangent is 17.99 degrees, doubled 35.98. At
    // aspect 1 both angles are equal, hence the 90 degree check.
    EXPECT_NEAR(GameCamera::CalculateHorizontalFov(60.0f, 0.5625f), 35.9834f, 1e-3f);
    EXPECT_NEAR(GameCamera::CalculateVerticalFov(35.9834f, 0.5625f), 60.0f, 1e-3f);
    EXPECT_NEAR(GameCamera::CalculateVerticalFov(90.0f, 1.0f), 90.0f, 1e-3f);
}

TEST_F(KitTest, GameCameraAddsACameraWhenItsObjectHasNone) {
    engine::SceneObject& object = scene.CreateObject("Camera");
    GameCamera& game = object.AddComponent<GameCamera>();
    ASSERT_NE(game.Camera(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::Camera>(), game.Camera());
    EXPECT_EQ(GameCamera::Instance(), &game);
    game.RecalculateHorizontalFov();
    // Converting back with the camera's own aspect makes the check independent of the screen size.
    EXPECT_NEAR(GameCamera::CalculateHorizontalFov(game.Camera()->FieldOfView(), game.Camera()->Aspect()),
                GameCamera::DefaultHorizontalFov, 1e-3f);
}

} // namespace
} // namespace quillora
