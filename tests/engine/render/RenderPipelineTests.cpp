/*
 * Draws small scenes with the whole render pipeline and checks the result by reading pixels at
 * chosen points. The fixture makes lighting flat, so a box shows its authored colour and expected
 * values can be written as plain bytes. Most tests place one front camera, add boxes, lines or
 * sprites, and find the probe pixel from the view scale or from WorldToScreenPoint. Others look at
 * draw statistics, the mesh cache and the frame counter.
 */
#include <gtest/gtest.h>

#include "engine/render/GpuMeshCache.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
// Inside namespace engine, `testing` means engine::testing, the fixture's namespace, and not
// GoogleTest's own.
constexpr int CenterX = testing::RenderTest::Width / 2;
constexpr int CenterY = testing::RenderTest::Height / 2;

// Full-bright ambient and no key light, so that colours reach the screen as authored; cameras look along +Z.
class RenderPipelineTest : public testing::RenderTest {
protected:
    void SetUp() override {
        // The base opens the window, device and scene first; the settings below are then made for
        // that scene.
        RenderTest::SetUp();
        RenderSettings::SetAmbientSkyColor(Color::White());
        RenderSettings::SetAmbientGroundColor(Color::White());
        RenderSettings::SetContactShadow(0.0f, 0.1f, 0.0f);
    }

    Camera& FrontCamera(std::string name = "Camera") {
        Camera& camera = AddCamera(std::move(name), {0, 0, -10}, {0, 0, 0});
        // The size is half the view's height: 128 pixels cover 4 world units, so one unit is 32
        // pixels and the 96 pixels across cover 3 units.
        camera.SetOrthographicSize(2.0f);
        return camera;
    }

    static bool IsColor(const std::array<std::uint8_t, 4>& pixel, int r, int g, int b, int tolerance = 8) {
        // Each channel may be off by the tolerance, so with 8 a full channel passes from 247 up.
        // Alpha is not compared.
        return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance &&
               std::abs(pixel[2] - b) <= tolerance;
    }
};

TEST_F(RenderPipelineTest, NearerOpaqueBoxHidesFartherOneWhateverTheOrder) {
    FrontCamera();
    AddBox("Near", {0, 0, 0}, {1, 1, 0.5f}, Green);
    AddBox("Far", {0, 0, 2}, {2, 2, 0.5f}, Red);
    const auto image = Draw();
    EXPECT_TRUE(IsColor(At(*image, CenterX, CenterY), 0, 255, 0));
    // At 32 pixels a unit the near box reaches 16 pixels from the centre and the far one 32, so 22
    // lies between their edges.
    EXPECT_TRUE(IsColor(At(*image, CenterX, CenterY + 22), 255, 0, 0)); // inside the far box only
    EXPECT_TRUE(IsColor(At(*image, 2, 2), 0, 0, 0));                    // the background
}

TEST_F(RenderPipelineTest, CamerasDrawInOrderOfDepth) {
    Camera& first = FrontCamera("First");
    first.SetBackgroundColor(Red);
    Camera& second = FrontCamera("Second");
    second.SetBackgroundColor(Green);
    // The first camera keeps its default depth, which must lie between the -1 and 1 used here.
    // Each camera clears the whole screen, so the colour left over belongs to the one drawn last.
    second.SetDepth(-1.0f);
    EXPECT_TRUE(IsColor(At(*Draw(), CenterX, CenterY), 255, 0, 0));
    second.SetDepth(1.0f);
    EXPECT_TRUE(IsColor(At(*Draw(), CenterX, CenterY), 0, 255, 0));
}

TEST_F(RenderPipelineTest, DepthOnlyCameraDrawsOverTheOneBelowWithoutClearingIt) {
    Camera& below = FrontCamera("Below");
    below.SetBackgroundColor(Red);
    // Without this mask the lower camera would draw the overlay box too, and the green centre
    // would prove nothing about the upper one.
    below.SetCullingMask(Layers::Bit(Layers::DefaultLayer));
    Camera& above = FrontCamera("Above");
    above.SetDepth(1.0f);
    above.SetClearFlags(CameraClearFlags::Depth);
    above.SetCullingMask(Layers::Bit(Layers::UILayer));
    AddBox("Overlay", {0, 0, 0}, {1, 1, 0.5f}, Green).SetLayer(Layers::UILayer);
    const auto image = Draw();
    EXPECT_TRUE(IsColor(At(*image, CenterX, CenterY), 0, 255, 0));
    // Red in the corner shows that the upper camera cleared only depth and kept the colour
    // beneath.
    EXPECT_TRUE(IsColor(At(*image, 2, 2), 255, 0, 0));
}

TEST_F(RenderPipelineTest, CullingMaskHidesALayer) {
    Camera& camera = FrontCamera();
    AddBox("Hidden", {0, 0, 0}, {1, 1, 0.5f}, Green).SetLayer(8);
    // All bits but the eighth layer's: the box vanishes here and returns below when the mask holds
    // that bit alone.
    camera.SetCullingMask(~Layers::Bit(8));
    EXPECT_TRUE(IsColor(At(*Draw(), CenterX, CenterY), 0, 0, 0));
    camera.SetCullingMask(Layers::Bit(8));
    EXPECT_TRUE(IsColor(At(*Draw(), CenterX, CenterY), 0, 255, 0));
}

TEST_F(RenderPipelineTest, TransparentSurfaceBlendsOverOpaqueBehindIt) {
    FrontCamera();
    // Added first and nearer: only the queue order lets the opaque box show through it.
    auto glass = Material::Load("glass")->Clone();
    // Material::Load hands out a shared material, so the changes are made to a clone and do not
    // leak into other users of "glass".
    glass->SetMainColor(Blue);
    glass->SetFloat("_Alpha", 0.5f);
    AddBox("Glass", {0, 0, -1}, {1.5f, 1.5f, 0.1f}, Color::White(), glass);
    AddBox("Wall", {0, 0, 1}, {3, 3, 0.5f}, Red);
    const auto pixel = At(*Draw(), CenterX, CenterY);
    // Even a plain half-and-half mix of 255 and 0 gives about 127, so 120 asks for both colours at
    // half strength. Either surface drawn alone would fail one of the two checks.
    EXPECT_GT(pixel[0], 120);
    EXPECT_GT(pixel[2], 120);
    EXPECT_LT(pixel[1], 30);
}

TEST_F(RenderPipelineTest, PropertyBlockTintsOneRendererWithoutTouchingTheSharedMaterial) {
    FrontCamera();
    auto material = Material::Load("default")->Clone();
    SceneObject& left = AddBox("Left", {-0.8f, 0, 0}, {0.6f, 0.6f, 0.6f}, Color::White(), material);
    AddBox("Right", {0.8f, 0, 0}, {0.6f, 0.6f, 0.6f}, Color::White(), material);
    MaterialPropertyBlock block;
    // The block's colour replaces the material's for this renderer only. Both boxes have white
    // vertices and one material, so any difference between them comes from the block.
    block.SetColor("_Color", Green);
    left.GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    const auto image = Draw();
    const Vector3 leftPoint = Camera::AllCameras()[0]->WorldToScreenPoint({-0.8f, 0, 0});
    const Vector3 rightPoint = Camera::AllCameras()[0]->WorldToScreenPoint({0.8f, 0, 0});
    EXPECT_TRUE(IsColor(At(*image, int(leftPoint.x), int(leftPoint.y)), 0, 255, 0));
    EXPECT_TRUE(IsColor(At(*image, int(rightPoint.x), int(rightPoint.y)), 255, 255, 255));
    EXPECT_EQ(material->GetMainColor(), Color::White());
}

// Materials without a texture draw with the cheaper untextured program; a texture given by the material or by a
// renderer's block still shows, and a white one looks exactly like none.
TEST_F(RenderPipelineTest, TexturesShowFromMaterialOrBlockAndWhiteLooksLikeNone) {
    FrontCamera();
    // Uneven ambient colours give shades between black and full, where a small difference between
    // the two programs would show instead of being clipped at 255.
    RenderSettings::SetAmbientSkyColor(Color{0.6f, 0.5f, 0.4f, 1.0f});
    RenderSettings::SetAmbientGroundColor(Color{0.2f, 0.3f, 0.4f, 1.0f});
    const auto plain = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        auto texture = std::make_shared<Texture2D>(1, 1);
        texture->SetPixel(0, 0, {r, g, b, 255});
        return texture;
    };
    const Color tint{0.9f, 0.7f, 0.5f, 1.0f};
    auto untextured = Material::Load("default")->Clone();
    auto white = Material::Load("default")->Clone();
    auto whiteTexture = plain(255, 255, 255);
    white->SetMainTexture(whiteTexture);
    AddBox("None", {-1.2f, 0, 0}, {0.6f, 0.6f, 0.6f}, tint, untextured);
    AddBox("White", {0, 0, 0}, {0.6f, 0.6f, 0.6f}, tint, white);
    // Shares the untextured material with the first box, so the blue texture can only come from
    // the block set below.
    SceneObject& blocked = AddBox("Block", {1.2f, 0, 0}, {0.6f, 0.6f, 0.6f}, Color::White(), untextured);
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", plain(0, 0, 255));
    blocked.GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    const auto image = Draw();
    const auto at = [&](float x) {
        const Vector3 point = Camera::AllCameras()[0]->WorldToScreenPoint({x, 0, 0});
        return At(*image, int(point.x), int(point.y));
    };
    // Compared exactly, with no tolerance: the two boxes differ only in place and in having the
    // white texture.
    EXPECT_EQ(at(-1.2f), at(0.0f));
    EXPECT_GT(at(0.0f)[0], 40);
    const auto blue = at(1.2f);
    EXPECT_LT(blue[0], 8);
    EXPECT_LT(blue[1], 8);
    EXPECT_GT(blue[2], 40);
    EXPECT_TRUE(whiteTexture->IsPlainWhite());
    // One channel a single step below 255 is enough to stop the texture counting as white.
    whiteTexture->SetPixel(0, 0, {255, 254, 255, 255});
    EXPECT_FALSE(whiteTexture->IsPlainWhite());
    EXPECT_FALSE(plain(255, 255, 255)->IsPlainWhite()); // until it reaches the device
}

TEST_F(RenderPipelineTest, ChangedMeshIsUploadedAgainBeforeItsNextDraw) {
    FrontCamera();
    SceneObject& box = AddBox("Box", {0, 0, 0}, {1, 1, 1}, Red);
    EXPECT_TRUE(IsColor(At(*Draw(), CenterX, CenterY), 255, 0, 0));
    Mesh& mesh = *box.GetComponent<MeshFilter>()->SharedMesh();
    // The colours are set without ToLinear, which makes no difference for channels of 0 and 1.
    // Only the mesh's contents change; the filter still holds the same object.
    mesh.SetColors(std::vector<Color>(mesh.VertexCount(), Blue));
    EXPECT_TRUE(IsColor(At(*Draw(), CenterX, CenterY), 0, 0, 255));
    // The new upload must replace the old entry. A count of 2 would mean that each change leaves a
    // stale copy on the device.
    EXPECT_EQ(GpuMeshCache::Count(), 1u);
}

TEST_F(RenderPipelineTest, OutlineRimShowsAroundTheMeshInItsColour) {
    FrontCamera();
    SceneObject& box = AddBox("Box", {0, 0, 0}, {1, 1, 1}, Color::White());
    SceneObject& outline = box.CreateChild("Outline");
    auto mesh = box.GetComponent<MeshFilter>()->SharedMesh();
    // The outline shares the box's mesh, so its normals are computed on that mesh before the
    // outline is drawn.
    mesh->RecalculateOutlineNormals();
    outline.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto material = Material::Load("outline-invalid")->Clone();
    material->SetColor("_OutlineColor", Green);
    material->SetFloat("_OutlineWidth", 0.2f);
    outline.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    const auto image = Draw();
    // The box ends at x = 0.5, so a point at 0.6 can only be coloured by the rim. The white centre
    // checked below shows that the outline does not cover the box itself.
    const Vector3 rim = Camera::AllCameras()[0]->WorldToScreenPoint({0.6f, 0, -0.5f});
    EXPECT_TRUE(IsColor(At(*image, CenterX, CenterY), 255, 255, 255));
    EXPECT_TRUE(IsColor(At(*image, int(rim.x), int(rim.y)), 0, 255, 0));
}

TEST_F(RenderPipelineTest, SpriteShowsItsImageOnAQuad) {
    FrontCamera();
    auto image = std::make_shared<Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            image->SetPixel(x, y, {0, 0, 255, 255});
        }
    }
    image->SetFilter(FilterMode::Point);
    SceneObject& object = GetScene().CreateObject("Sprite");
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(image);
    sprite.SetPixelsPerUnit(2.0f); // one world unit
    const auto shot = Draw();
    EXPECT_TRUE(IsColor(At(*shot, CenterX, CenterY), 0, 0, 255));
    // The quad reaches 16 pixels from the centre, so 30 pixels out is background.
    EXPECT_TRUE(IsColor(At(*shot, CenterX + 30, CenterY), 0, 0, 0));
    EXPECT_NEAR(sprite.GetBounds().Size().x, 1.0f, 1e-5f);
}

TEST_F(RenderPipelineTest, LineRibbonRunsAlongItsPoints) {
    Camera& camera = FrontCamera();
    SceneObject& object = GetScene().CreateObject("Line");
    object.GetTransform().SetRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f)); // up axis towards the camera
    LineRenderer& line = object.AddComponent<LineRenderer>();
    // The points are world positions: the probes below use the same coordinates although the
    // object itself is rotated.
    line.SetPositions({{-1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
    line.SetWidths(0.3f, 0.3f);
    line.SetColor(Green);
    line.SetScrollSpeed(1.0f);
    const auto image = Draw();
    const Vector3 onLine = camera.WorldToScreenPoint({0.5f, 0.5f, 0.0f});
    // The mirror image of the first probe, so a line drawn upside down would fail both checks.
    const Vector3 offLine = camera.WorldToScreenPoint({0.5f, -0.5f, 0.0f});
    EXPECT_TRUE(IsColor(At(*image, int(onLine.x), int(onLine.y)), 0, 255, 0));
    EXPECT_TRUE(IsColor(At(*image, int(offLine.x), int(offLine.y)), 0, 0, 0));
}

TEST_F(RenderPipelineTest, StatisticsCountTheDrawsAndTrianglesOfTheLastFrame) {
    FrontCamera();
    // Two small boxes of one material go in one draw; a tinted one draws apart.
    SceneObject& a = AddBox("A", {-1, 0, 0}, {0.5f, 0.5f, 0.5f}, Red);
    AddBox("B", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, Red);
    SceneObject& c = AddBox("C", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, Red);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Green);
    c.GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    Draw();
    // The boxes are equal in size and so in triangles, which lets one mesh's count stand for all
    // three.
    const int triangles = static_cast<int>(a.GetComponent<MeshFilter>()->SharedMesh()->TriangleCount());
    EXPECT_EQ(RenderPipeline::LastFrameStatistics().drawCalls, 2);
    EXPECT_EQ(RenderPipeline::LastFrameStatistics().triangles, 3 * triangles);
    a.SetActive(false);
    Draw();
    // Box B now draws without A, but still as one draw, and C as the other. The draw count stays
    // at 2 while the triangles fall from three boxes to two, so the figures are per frame and do
    // not add up.
    EXPECT_EQ(RenderPipeline::LastFrameStatistics().drawCalls, 2);
    EXPECT_EQ(RenderPipeline::LastFrameStatistics().triangles, 2 * triangles);
}

TEST_F(RenderPipelineTest, FogSwitchedOnForOneCameraByItsRenderEventsLeavesTheOtherClear) {
    Camera& left = FrontCamera("Left");
    left.SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    Camera& right = FrontCamera("Right");
    right.SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    AddBox("Wall", {0, 0, 0}, {8, 8, 0.5f}, Red);
    RenderSettings::SetFogColor(Blue);
    // Fog is full from a distance of 1. The wall's front is 9.75 units from the camera, so with
    // fog on it turns wholly blue.
    RenderSettings::SetFogDistances(0.0f, 1.0f);
    bool remembered = false;
    // Fog is a global setting, so it is switched on just before this camera draws and put back
    // right after. The flag is captured by reference to carry the old value from one handler to
    // the other, and must outlive the draw.
    right.PreRender.Subscribe(right, [&remembered](Camera&) {
        remembered = RenderSettings::Fog();
        RenderSettings::SetFog(true);
    });
    right.PostRender.Subscribe(right, [&remembered](Camera&) { RenderSettings::SetFog(remembered); });
    const auto image = Draw();
    // Each camera fills half the width, so columns 24 and 72 are the middles of the two views.
    EXPECT_TRUE(IsColor(At(*image, Width / 4, CenterY), 255, 0, 0));
    EXPECT_TRUE(IsColor(At(*image, 3 * Width / 4, CenterY), 0, 0, 255));
    EXPECT_FALSE(RenderSettings::Fog());
}

TEST_F(RenderPipelineTest, FramesDrawOnlyWhenAskedAndTexturesScrollOnGameTime) {
    Camera& camera = FrontCamera();
    auto stripes = std::make_shared<Texture2D>(2, 1);
    stripes->SetPixel(0, 0, {255, 0, 0, 255});
    stripes->SetPixel(1, 0, {0, 255, 0, 255});
    stripes->SetFilter(FilterMode::Point);
    // Scrolling moves the texture coordinates past the 0 to 1 range, and repeating brings the
    // other stripe round.
    stripes->SetWrap(WrapMode::Repeat);
    SceneObject& object = GetScene().CreateObject("Line");
    object.GetTransform().SetRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    line.SetWidths(0.5f, 0.5f);
    line.SetTileLength(4.0f); // the texture once over the line: red on the left half, green on the right
    // Starts from a copy of the line's own block, so that setting it back adds the texture without
    // dropping values the line has already stored there.
    MaterialPropertyBlock block = line.GetPropertyBlock();
    block.SetTexture("_MainTex", stripes);
    line.SetPropertyBlock(block);
    line.SetScrollSpeed(0.5f); // half a texture a second

    const std::uint64_t drawn = RenderPipeline::DrawnFrameCount();
    // With false the frame advances the game but draws nothing, so the counter must not move.
    FrameLoop::RunFrame(0.05, false);
    EXPECT_EQ(RenderPipeline::DrawnFrameCount(), drawn);
    // A quarter of the way along the line, in the middle of one stripe, so the small scroll of
    // 0.025 from the first frame does not bring it near an edge.
    const Vector3 probe = camera.WorldToScreenPoint({-1.0f, 0.0f, 0.0f});
    FrameLoop::RunFrame(0.0, true);
    EXPECT_EQ(RenderPipeline::DrawnFrameCount(), drawn + 1);
    const auto before = At(*RenderPipeline::ReadScreen(), int(probe.x), int(probe.y));
    for (int frame = 0; frame < 20; ++frame) {
        // Twenty steps of 0.05 s at half a texture a second shift it by 0.5, exactly one stripe.
        // Only the last frame is drawn, so the shift must come from elapsed time and not from the
        // number of drawn frames.
        FrameLoop::RunFrame(0.05, frame == 19); // one second of game time
    }
    const auto after = At(*RenderPipeline::ReadScreen(), int(probe.x), int(probe.y));
    // Red and green must both flip, whichever stripe was under the probe at first.
    EXPECT_NE(before[0] > 128, after[0] > 128);
    EXPECT_NE(before[1] > 128, after[1] > 128);
}

} // namespace
} // namespace engine
