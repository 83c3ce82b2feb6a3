#include <memory>

#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/geometry/shapes/Sphere.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Strays by this much, in model units, from the full ball.
constexpr float CoarseError = 0.02f;

// A ball with one coarser build, seen by a camera that draws it and, with a key light, by the shadow map.
class MeshDetailTest : public testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RenderSettings::SetAmbientSkyColor(Color::White());
        RenderSettings::SetAmbientGroundColor(Color::White());
        full = std::make_shared<Mesh>(Sphere{.radius = 0.5f, .rings = 16, .segments = 32}.Build());
        full->SetColors(std::vector<Color>(full->VertexCount(), Color::White()));
        coarse = std::make_shared<Mesh>(Sphere{.radius = 0.5f, .rings = 4, .segments = 8}.Build());
        coarse->SetColors(std::vector<Color>(coarse->VertexCount(), Color::White()));
        full->SetCoarsener([coarser = coarse](float budget) { return budget >= CoarseError ? coarser : nullptr; });
        ball = &GetScene().CreateObject("Ball");
        ball->AddComponent<MeshFilter>().SetSharedMesh(full);
        ball->AddComponent<MeshRenderer>().SetSharedMaterial(Material::Load("default"));
    }

    std::size_t DrawnTriangles() {
        Draw();
        return RenderPipeline::LastFrameStatistics().triangles;
    }

    std::shared_ptr<Mesh> full;
    std::shared_ptr<Mesh> coarse;
    SceneObject* ball = nullptr;
};

// 128 pixels high: an orthographic size of 2 gives 32 pixels a unit, where half a pixel is under the coarser ball's
// error, and a size of 8 gives 8, where it is three times that.
TEST_F(MeshDetailTest, ParallelViewDrawsTheCoarserBuildWhereItStraysByUnderHalfAPixel) {
    Camera& camera = AddCamera("Camera", {0, 0, -10}, {0, 0, 0});
    camera.SetOrthographicSize(2.0f);
    EXPECT_EQ(DrawnTriangles(), full->TriangleCount());
    camera.SetOrthographicSize(8.0f);
    EXPECT_EQ(DrawnTriangles(), coarse->TriangleCount());
    ball->GetTransform().SetLocalScale({4.0f, 4.0f, 4.0f});
    EXPECT_EQ(DrawnTriangles(), full->TriangleCount()) << "its scale enlarges it on the screen";
}

// A field of view of 60 degrees over 128 pixels gives about 111 pixels a unit at a depth of 1.
TEST_F(MeshDetailTest, PerspectiveViewDrawsTheCoarserBuildFarOff) {
    Camera& camera = AddCamera("Camera", {0, 0, -2}, {0, 0, 0}, false);
    camera.SetFieldOfView(60.0f);
    camera.SetFarClipPlane(100.0f);
    EXPECT_EQ(DrawnTriangles(), full->TriangleCount());
    camera.GetTransform().SetPosition({0, 0, -20});
    EXPECT_EQ(DrawnTriangles(), coarse->TriangleCount());
}

// The shadow map spreads 256 texels over a box several units wide: the coarser ball strays by under a texel there,
// while the camera, close up, shows the full one.
TEST_F(MeshDetailTest, ShadowMapDrawsTheCoarserBuildWhereItStraysByUnderATexel) {
    QualitySettings::SetShadowResolution(256);
    Camera& camera = AddCamera("Camera", {0, 10, 0}, {0, 0, 0});
    camera.GetTransform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    camera.SetOrthographicSize(2.0f);
    camera.GetSceneObject().SetTag(Camera::MainCameraTag);
    AddLight({1.0f, -1.2f, 0.0f}).SetShadowStrength(1.0f);
    ball->GetTransform().SetPosition({0, 1, 0});
    EXPECT_EQ(DrawnTriangles(), full->TriangleCount() + coarse->TriangleCount());
    // The same ball with no coarser build casts its full self.
    auto bare = std::make_shared<Mesh>(*full);
    bare->SetCoarsener(nullptr);
    ball->GetComponent<MeshFilter>()->SetSharedMesh(bare);
    ball->GetTransform().SetPosition({0, 1.01f, 0});
    EXPECT_EQ(DrawnTriangles(), 2 * full->TriangleCount());
}

} // namespace
} // namespace engine
