/*
 * Draws real frames into a 160 x 240 screen and checks single pixels, so it covers what the draw
 * list alone cannot show: masks, depth, blending, text and sorting as they appear. Each test
 * arranges objects under the fixture's canvas, calls Draw() and samples the result with At,
 * comparing colours through Near with a tolerance. In overlay mode one canvas unit is one pixel
 * from the bottom left, so the sampled positions follow directly from the layout numbers. Two
 * tests also draw repeatedly and compare build and upload counters.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/Mask.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/canvas/CanvasRenderer.h"
#include "tests/engine/canvas/CanvasDrawFixture.h"

namespace engine::testing {
namespace {

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};

// Rectangle stands for RectMask2D, which clips to a rectangle; Stencil stands for Mask, which cuts
// by the shape of an image.
enum class MaskKind { Rectangle, Stencil };

struct MaskCase {
    MaskKind kind;
    int samples; // antialiasing draws into a target of the renderer's own, which must carry a stencil too
    // Becomes the suffix of the generated test's name, so it must be unique among the cases and
    // free of spaces or punctuation.
    const char* name;
};

class MaskDrawTest : public CanvasDrawTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskDrawTest, MaskShowsTheImageOnlyInsideItsRectangle) {
    // Must come before Draw(), so that the frame is rendered with this sample count.
    QualitySettings::SetAntiAliasing(GetParam().samples);
    RectTransform& window = AddRect(*canvasObject, "Window", {40, 60}, {80, 100});
    if (GetParam().kind == MaskKind::Rectangle) {
        window.GetSceneObject().AddComponent<RectMask2D>();
    } else {
        // Mask needs a graphic to write into the stencil. Hiding that graphic keeps its own white
        // from showing where the picture is tested.
        window.GetSceneObject().AddComponent<Image>();
        window.GetSceneObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    }
    // The window's corner is at (40, 60), so this offset puts the picture at the screen's origin
    // and it covers every pixel. Any black sample below is therefore the mask's doing.
    AddImage(window.GetSceneObject(), "Picture", {-40, -60}, {160, 240}, Red);

    const auto screen = Draw();
    EXPECT_TRUE(Near(At(*screen, 80, 110), 255, 0, 0)) << "inside the mask";
    EXPECT_TRUE(Near(At(*screen, 42, 62), 255, 0, 0)) << "just inside its corner";
    EXPECT_TRUE(Near(At(*screen, 20, 110), 0, 0, 0)) << "left of the mask";
    EXPECT_TRUE(Near(At(*screen, 80, 200), 0, 0, 0)) << "above the mask";
    // The window spans x 40 to 120 and y 60 to 160, so this point lies two pixels beyond the
    // lower-right corner on both axes.
    EXPECT_TRUE(Near(At(*screen, 122, 58), 0, 0, 0)) << "just outside its corner";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MaskDrawTest,
                         ::testing::Values(MaskCase{MaskKind::Rectangle, 1, "Rectangle"},
                                           MaskCase{MaskKind::Stencil, 1, "Stencil"},
                                           MaskCase{MaskKind::Stencil, 4, "StencilAntialiased"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasDrawTest, HigherSortingOrderDrawsOnTop) {
    Canvas& redCanvas = AddCanvas("RedCanvas", 1);
    // Created second but with the lower order, so red on top shows that sorting order wins over
    // creation order.
    Canvas& greenCanvas = AddCanvas("GreenCanvas", 0);
    AddImage(redCanvas.GetSceneObject(), "Red", {0, 0}, {160, 240}, Red);
    AddImage(greenCanvas.GetSceneObject(), "Green", {0, 0}, {160, 240}, Green);
    EXPECT_TRUE(Near(At(*Draw(), 80, 120), 255, 0, 0));

    greenCanvas.SetSortingOrder(2);
    EXPECT_TRUE(Near(At(*Draw(), 80, 120), 0, 255, 0));
}

TEST_F(CanvasDrawTest, ModelInsideCanvasDrawsBetweenTheImagesAroundIt) {
    AddLight({0.3f, -1.0f, 0.5f});
    AddImage(*canvasObject, "Under", {0, 0}, {160, 240}, Blue);
    SceneObject& box = AddBox("Box", {}, {1, 1, 1}, Color(0.95f, 0.5f, 0.42f, 1.0f));
    box.SetParent(canvasObject, false);
    // The canvas's local origin is its centre, (80, 120) on screen. Scaled by 60, the unit box
    // covers x 50 to 110 and y 90 to 150, while Over starts at x 90, which leaves x 65 on the
    // model alone.
    box.GetTransform().SetLocalPosition({0, 0, 0});
    box.GetTransform().SetLocalScale({60, 60, 60});
    AddImage(*canvasObject, "Over", {90, 100}, {40, 40}, Green);

    const auto screen = Draw();
    const auto model = At(*screen, 65, 120);
    // Lighting changes the box's shade, so loose bounds are used: enough red to be the model and
    // too little blue to be the image beneath.
    EXPECT_GT(model[0], 100) << "the model covers the image under it";
    EXPECT_LT(model[2], 200);
    EXPECT_TRUE(Near(At(*screen, 100, 120), 0, 255, 0)) << "the later image covers the model";
    EXPECT_TRUE(Near(At(*screen, 20, 20), 0, 0, 255)) << "the first image shows around it";
    EXPECT_FALSE(box.GetComponent<MeshRenderer>()->IsVisible()) << "no camera drew it in the world";
}

TEST_F(CanvasDrawTest, ParticlesInsideCanvasDrawAsQuadsFacingTheScreen) {
    SceneObject& effect = canvasObject->CreateChild("Sparkles");
    ParticleSystem& particles = effect.AddComponent<ParticleSystem>();
    particles.SetStartSpeed(ParticleRange::Constant(0.0f));
    particles.SetStartSize(ParticleRange::Constant(40.0f));
    particles.SetStartColor(Red);
    // With no radius and no speed the three particles stay on the same spot, the canvas's centre.
    // Their 40-unit quads cover x 60 to 100 and y 100 to 140, so the second sample, at y 170,
    // falls outside.
    particles.Shape().radius = 0.0f;
    particles.Emit(3);

    const auto screen = Draw();
    EXPECT_TRUE(Near(At(*screen, 80, 120), 255, 0, 0, 12)) << "a quad at the system's place";
    EXPECT_TRUE(Near(At(*screen, 80, 170), 0, 0, 0)) << "of the particles' size";
}

TEST_F(CanvasDrawTest, CameraCanvasShowsOverItsCameraWhateverItsPlaneDistance) {
    Camera& camera = *Camera::AllCameras().front();
    camera.SetFarClipPlane(40.0f);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    // Beyond the far plane at 40, so a canvas clipped like ordinary world geometry would vanish.
    canvas->SetPlaneDistance(100.0f);
    AddBox("Box", {}, {2, 2, 2}, Blue);
    AddImage(*canvasObject, "Veil", {0, 0}, {160, 240}, Color(0.0f, 1.0f, 0.0f, 0.5f));

    const auto pixel = At(*Draw(), 80, 120);
    // The veil is half transparent, which leaves about 128 of its 255 green and lets part of the
    // blue box through.
    EXPECT_NEAR(pixel[1], 128, 12) << "half the veil's green";
    EXPECT_GT(pixel[2], 20) << "over the box it lets through";
}

TEST_F(CanvasDrawTest, CameraCanvasThatStaysBeforeItsCameraRebuildsNothing) {
    Camera& camera = *Camera::AllCameras().front();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    canvas->SetPlaneDistance(10.0f);
    AddImage(*canvasObject, "Veil", {0, 0}, {160, 240}, Green);
    Draw();
    // Taken after a first frame, because that one places the canvas and builds its batches.
    const auto builds = canvas->BatchBuildCount();
    Draw();
    Draw();
    EXPECT_EQ(canvas->BatchBuildCount(), builds) << "placed again where it stands, the canvas has not moved";

    camera.GetTransform().SetPosition(camera.GetTransform().Position() + Vector3{0.5f, 0.0f, 0.0f});
    Draw();
    EXPECT_EQ(canvas->BatchBuildCount(), builds + 1) << "it follows its camera";
}

TEST_F(CanvasDrawTest, WorldCanvasIsHiddenByWhatStandsBeforeIt) {
    canvas->SetRenderMode(RenderMode::WorldSpace);
    // 400 units at 0.01 make a sign 4 world units wide, centred on the origin. The post at z -2
    // stands between it and the camera at z -10.
    canvasObject->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    canvasObject->GetComponent<RectTransform>()->SetSizeDelta({400, 400});
    AddImage(*canvasObject, "Sign", {0, 0}, {400, 400}, Green);
    AddBox("Post", {0, 0, -2}, {1, 1, 1}, Blue);

    const auto screen = Draw();
    // The wide tolerance makes this negative check stricter: even a shade within 40 of green would
    // fail it.
    EXPECT_FALSE(Near(At(*screen, 80, 120), 0, 255, 0, 40)) << "the box in front covers the canvas";
    EXPECT_TRUE(Near(At(*screen, 120, 120), 0, 255, 0)) << "the canvas beside it";
    EXPECT_TRUE(Near(At(*screen, 150, 120), 0, 0, 0)) << "nothing past the canvas's edge";
}

TEST_F(CanvasDrawTest, DistanceFieldTextDrawsGlyphsWithTheirOutlineColour) {
    Text& text = AddRect(*canvasObject, "Label", {0, 60}, {160, 120}).GetSceneObject().AddComponent<Text>();
    text.SetText("HO");
    text.SetFontSize(80);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    text.SetOutlineColor(Red);
    text.SetOutlineWidth(5);

    const auto screen = Draw();
    int white = 0;
    int outline = 0;
    // Scans exactly the label's rectangle, y 60 to 179 over the full width. Blended edge pixels
    // may match neither colour, so the test asks for minimum counts rather than exact ones.
    for (int y = 60; y < 180; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const auto pixel = At(*screen, x, y);
            white += Near(pixel, 255, 255, 255, 30) ? 1 : 0;
            outline += Near(pixel, 255, 0, 0, 30) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 300) << "glyph bodies";
    EXPECT_GT(outline, 300) << "the outline band around them";
}

// Red needs both axes inside the border: (2, 14) is red, while (2, 8) lies on the left edge alone
// and is blue. Border and Side must match the sprite size and border passed to MakeSprite.
Color32 RedCornersBlueElsewhere(int x, int y) {
    constexpr int Border = 4;
    constexpr int Side = 16;
    const bool cornerX = x < Border || x >= Side - Border;
    const bool cornerY = y < Border || y >= Side - Border;
    return cornerX && cornerY ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
}

TEST_F(CanvasDrawTest, SlicedPanelKeepsItsCornersAtEverySize) {
    // The image is handed a plain pointer, so this local keeps the sprite alive while the frames
    // are drawn.
    const auto sprite = MakeSprite(16, 16, {4, 4, 4, 4}, &RedCornersBlueElsewhere);
    Image& panel = AddImage(*canvasObject, "Panel", {20, 20}, {40, 40}, Color::White());
    panel.SetSprite(sprite.get());
    panel.SetType(ImageType::Sliced);
    for (const Vector2 size : {Vector2{40, 40}, Vector2{120, 90}}) {
        panel.GetRectTransform().SetSizeDelta(size);
        // The rectangle is positioned by its centre, so the centre moves with the size to hold the
        // lower-left corner at (20, 20): for 120 x 90 it becomes (80, 65).
        panel.GetRectTransform().SetAnchoredPosition(Vector2{20, 20} + size * 0.5f);
        const auto screen = Draw();
        const int right = 20 + static_cast<int>(size.x);
        const int top = 20 + static_cast<int>(size.y);
        EXPECT_TRUE(Near(At(*screen, 23, 23), 255, 0, 0)) << size.x << " wide: lower-left corner";
        // The corner's innermost pixel: a 4-pixel border covers right - 4 to right - 1.
        EXPECT_TRUE(Near(At(*screen, right - 4, top - 4), 255, 0, 0)) << size.x << " wide: upper-right corner";
        // Stretched evenly to 120 x 90, the 4-pixel corner would grow to 30 x 22.5 and turn this
        // pixel red.
        EXPECT_TRUE(Near(At(*screen, 30, 30), 0, 0, 255)) << size.x << " wide: the corner did not stretch";
        EXPECT_TRUE(Near(At(*screen, 22, top - 12), 0, 0, 255)) << size.x << " wide: the left edge";
    }
}

Color32 OpaqueWhite(int, int) {
    return {255, 255, 255, 255};
}

TEST_F(CanvasDrawTest, UnchangedFrameRebuildsAndUploadsNothing) {
    const auto sprite = MakeSprite(8, 8, {}, &OpaqueWhite);
    AddImage(*canvasObject, "Panel", {10, 10}, {140, 100}, Blue).SetSprite(sprite.get());
    Text& label = AddRect(*canvasObject, "Label", {10, 120}, {140, 40}).GetSceneObject().AddComponent<Text>();
    label.SetText("Ready");
    AddImage(*canvasObject, "Button", {10, 170}, {140, 50}, Green).SetSprite(sprite.get());
    AddRect(*canvasObject, "Caption", {10, 170}, {140, 50}).GetSceneObject().AddComponent<Text>().SetText("Go");
    Draw();
    EXPECT_EQ(RenderPipeline::LastFrameStatistics().drawCalls, 1)
        << "pictures and text of one page and one atlas page take one draw";

    // `auto` makes a copy, so these figures stay fixed while later frames add to the counters.
    const auto uploads = CanvasRenderer::GetStatistics();
    const auto builds = canvas->BatchBuildCount();
    Draw();
    Draw();
    EXPECT_EQ(canvas->BatchBuildCount(), builds);
    EXPECT_EQ(CanvasRenderer::GetStatistics().meshUploads, uploads.meshUploads);
    EXPECT_EQ(CanvasRenderer::GetStatistics().textureUploads, uploads.textureUploads);

    label.SetText("Steady");
    Draw();
    EXPECT_EQ(canvas->BatchBuildCount(), builds + 1);
    // One changed label costs one batch build and one mesh upload. Texture uploads are not
    // compared here, since "Steady" has letters that the earlier texts lack.
    EXPECT_EQ(CanvasRenderer::GetStatistics().meshUploads, uploads.meshUploads + 1);
}

} // namespace
} // namespace engine::testing
