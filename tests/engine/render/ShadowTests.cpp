#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

constexpr Color Cream{1.0f, 0.96f, 0.88f, 1.0f};
constexpr Color Slate{0.36f, 0.39f, 0.46f, 1.0f};

// A floor slab seen from straight above, a box floating over it, and the key light slanting down towards +x, so
// that the box's shadow falls on the floor to its right.
class ShadowTest : public testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Camera& camera = AddCamera("Camera", {0, 10, 0}, {0, 0, 0});
        camera.GetTransform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        camera.SetOrthographicSize(2.0f);
        camera.GetSceneObject().SetTag(Camera::MainCameraTag);
        AddBox("Floor", {0, -0.05f, 0}, {6, 0.1f, 6}, Cream);
        box = &AddBox("Box", {-0.6f, 1.0f, 0}, {0.5f, 0.5f, 0.5f}, Slate);
        light = &AddLight({1.0f, -1.2f, 0.0f});
        light->SetShadowStrength(1.0f);
    }

    /// The screen pixel over the floor point (x, 0, z).
    std::array<std::uint8_t, 4> FloorPixel(const Texture2D& image, float x, float z) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint({x, 0.0f, z});
        return At(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    SceneObject* box = nullptr;
    Light* light = nullptr;
};

TEST_F(ShadowTest, BoxDarkensTheFloorUnderItsShadowAndNotBeside) {
    QualitySettings::SetAntiAliasing(4);
    const auto image = Draw();
    const auto shadowed = FloorPixel(*image, 0.25f, 0.0f);
    const auto beside = FloorPixel(*image, 0.25f, 1.2f);
    const auto behind = FloorPixel(*image, -1.2f, 0.0f);
    EXPECT_LT(shadowed[0] + 40, beside[0]) << int(shadowed[0]) << " vs " << int(beside[0]);
    EXPECT_NEAR(beside[0], behind[0], 3);
}

TEST_F(ShadowTest, RendererWithoutMaterialsCastsWithTheMaterialOfItsSlot) {
    box->GetComponent<MeshRenderer>()->SetSharedMaterials({});
    const auto image = Draw();
    EXPECT_LT(FloorPixel(*image, 0.25f, 0.0f)[0] + 40, FloorPixel(*image, 0.25f, 1.2f)[0]);
}

TEST_F(ShadowTest, MaterialFirstLoadedWhileCastersDrawLeavesTheOtherCastersInTheMap) {
    // The floor draws first; its second slot's material (and shader) is first needed half way through the pass.
    Renderer& floor = *GetScene().Find("Floor")->GetComponent<MeshRenderer>();
    Mesh& mesh = *GetScene().Find("Floor")->GetComponent<MeshFilter>()->SharedMesh();
    mesh.AddSubMesh(std::vector<std::uint32_t>(mesh.Indices().begin(), mesh.Indices().begin() + 3), "glass");
    floor.SetSharedMaterials({});
    const auto image = Draw();
    EXPECT_LT(FloorPixel(*image, 0.25f, 0.0f)[0] + 40, FloorPixel(*image, 0.25f, 1.2f)[0]);
}

TEST_F(ShadowTest, ShadowsOffInTheQualitySettingsLeaveTheFloorLit) {
    QualitySettings::SetShadows(false);
    const auto image = Draw();
    EXPECT_NEAR(FloorPixel(*image, 0.25f, 0.0f)[0], FloorPixel(*image, 0.25f, 1.2f)[0], 3);
}

TEST_F(ShadowTest, ShadowMapIsRedrawnOnlyWhenACasterOrTheLightMoves) {
    Draw();
    const std::uint64_t first = RenderPipeline::ShadowMapRenderCount();
    Draw();
    EXPECT_EQ(RenderPipeline::ShadowMapRenderCount(), first);
    box->GetTransform().SetPosition({-0.2f, 1.0f, 0.0f});
    const auto moved = Draw();
    EXPECT_EQ(RenderPipeline::ShadowMapRenderCount(), first + 1);
    // The shadow followed the box.
    EXPECT_LT(FloorPixel(*moved, 0.65f, 0.0f)[0] + 40, FloorPixel(*moved, 0.65f, 1.2f)[0]);
    light->GetTransform().SetRotation(Quaternion::LookRotation({1.0f, -1.0f, 0.2f}));
    Draw();
    EXPECT_EQ(RenderPipeline::ShadowMapRenderCount(), first + 2);
}

TEST_F(ShadowTest, CasterWhoseShadowCannotReachTheViewLeavesTheMapAlone) {
    // Beside the view, across the light's path: its shadow falls beside the view too.
    SceneObject& aside = AddBox("Aside", {0.0f, 1.0f, 5.0f}, {0.5f, 0.5f, 0.5f}, Slate);
    Draw();
    const std::uint64_t first = RenderPipeline::ShadowMapRenderCount();
    aside.GetTransform().SetPosition({0.3f, 1.0f, 5.0f});
    Draw();
    EXPECT_EQ(RenderPipeline::ShadowMapRenderCount(), first);
    // Moved to where its shadow shows, it casts again.
    aside.GetTransform().SetPosition({0.0f, 1.0f, -1.0f});
    const auto image = Draw();
    EXPECT_EQ(RenderPipeline::ShadowMapRenderCount(), first + 1);
    EXPECT_LT(FloorPixel(*image, 0.85f, -1.0f)[0] + 40, FloorPixel(*image, 0.85f, 1.2f)[0]);
}

TEST_F(ShadowTest, CasterUpTheLightWhoseShadowEndsOnTheFloorBeforeTheViewLeavesTheMapAlone) {
    // Low, towards the light and out of view: its shadow meets the floor well before the view begins.
    SceneObject& low = AddBox("Low", {-4.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}, Slate);
    Draw();
    const std::uint64_t first = RenderPipeline::ShadowMapRenderCount();
    low.GetTransform().SetPosition({-4.0f, 0.5f, 0.3f});
    Draw();
    EXPECT_EQ(RenderPipeline::ShadowMapRenderCount(), first);
    // Raised, the same box throws its shadow into the view.
    low.GetTransform().SetPosition({-4.0f, 3.0f, 0.0f});
    const auto image = Draw();
    EXPECT_EQ(RenderPipeline::ShadowMapRenderCount(), first + 1);
    EXPECT_LT(FloorPixel(*image, -1.3f, 0.0f)[0] + 40, FloorPixel(*image, -1.3f, 1.2f)[0]);
}

// Small meshes of one material are drawn together, moved into world space on the CPU: turned, stretched and lit,
// with their shadows, they must look as they do drawn one by one (a property block keeps a renderer apart).
TEST_F(ShadowTest, SmallMeshesOfOneMaterialDrawnTogetherLookAsDrawnApart) {
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 4; ++i) {
        SceneObject& part = AddBox("Part" + std::to_string(i), {-1.2f + 0.7f * i, 0.6f + 0.2f * i, 0.4f * (i % 2)},
                                   {0.3f, 0.4f, 0.2f}, i % 2 == 0 ? Slate : Cream);
        part.GetTransform().SetRotation(Quaternion::Euler(20.0f * i, 35.0f * i, 10.0f));
        part.GetTransform().SetLocalScale({1.0f + 0.5f * i, 1.0f, 2.0f - 0.3f * i});
        renderers.push_back(part.GetComponent<MeshRenderer>());
    }
    renderers.push_back(box->GetComponent<MeshRenderer>());
    const auto together = Draw();
    const int togetherDraws = RenderPipeline::LastFrameStatistics().drawCalls;

    MaterialPropertyBlock same;
    same.SetColor("_Color", Material::Load("default")->GetColor("_Color"));
    for (MeshRenderer* renderer : renderers) {
        renderer->SetPropertyBlock(same);
    }
    const auto apart = Draw();
    EXPECT_LT(togetherDraws, RenderPipeline::LastFrameStatistics().drawCalls);
    int differing = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const auto a = At(*together, x, y);
            const auto b = At(*apart, x, y);
            for (int k = 0; k < 3; ++k) {
                differing += std::abs(a[k] - b[k]) > 2 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace engine
