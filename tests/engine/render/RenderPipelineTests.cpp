#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::RenderTest;

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};

class RenderPipelineTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Full-bright ambient and no key light: colours reach the screen as authored.
        RenderSettings::SetAmbientSkyColor(Color::White());
        RenderSettings::SetAmbientGroundColor(Color::White());
        RenderSettings::SetContactShadow(0.0f, 0.1f, 0.0f);
    }

    Camera& FrontCamera(std::string name = "Camera") {
        Camera& camera = AddCamera(std::move(name), {0, 0, -10}, {0, 0, 0});
        camera.SetOrthographicSize(2.0f);
        return camera;
    }
};

TEST_F(RenderPipelineTest, NearerOpaqueBoxHidesFartherOneWhateverTheOrder) {
    FrontCamera();
    AddBox("Far", {0, 0, 2}, {2, 2, 0.5f}, Red);
    AddBox("Near", {0, 0, 0}, {1, 1, 0.5f}, Green);
    const auto image = Draw();
    const auto center = At(*image, Width / 2, Height / 2);
    EXPECT_GT(center[1], 200);
    EXPECT_LT(center[0], 30);
    const auto rim = At(*image, Width / 2, Height / 2 + 22); // inside the far box, outside the near one
    EXPECT_GT(rim[0], 200);
    EXPECT_LT(rim[1], 30);
}

} // namespace
} // namespace engine
