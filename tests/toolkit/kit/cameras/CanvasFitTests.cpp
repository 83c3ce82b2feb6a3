/*
 * Checks three components that fit or dress what a camera shows: a safe-area canvas, a quad mesh
 * sized by its rectangle, and a per-camera fog switch. The safe-area tests set a pixel rectangle
 * on the simulated screen, add the component with its fields given as JSON, and read the resulting
 * anchors as fractions of the screen. The safe area and the fog flag are global state, so a test
 * sets the one it needs before it acts.
 */
#include <nlohmann/json.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/geometry/Mesh.h"
#include "toolkit/cameras/CameraFogModule.h"
#include "toolkit/cameras/RectTransformMeshQuad.h"
#include "toolkit/cameras/SafeAreaCanvas.h"
#include "toolkit/kit/KitFixture.h"

namespace quillora {
namespace {

using testing::KitTest;

// A canvas laid out for 1080x1920 on a 540x960 screen (scale 0.5), with a full-screen child to fit.
class SafeAreaTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The safe area belongs to the static Screen and KitTest does not reset it, so it is
        // cleared before and after each test. An empty value means a screen without a notch.
        engine::Screen::SetSafeArea(std::nullopt);
    }
    void TearDown() override { engine::Screen::SetSafeArea(std::nullopt); }

    // Builds the canvas and its content child; meant to be called once per test, after the safe
    // area is set, because the component reads the screen as soon as it becomes active.
    SafeAreaCanvas& AddSafeArea(const char* fields) {
        canvasObject.AddComponent<engine::RectTransform>();
        engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
        engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        (void)canvas;
        engine::SceneObject& content = canvasObject.CreateChild("Content");
        // Kept inactive until the JSON fields are read. An active object would let the component
        // begin with its default fields.
        content.SetActive(false);
        engine::RectTransform& rect = content.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with no offsets make the rectangle follow the anchors alone, so the
        // anchor checks cover the whole fit.
        rect.SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0});
        SafeAreaCanvas& safe = content.AddComponent<SafeAreaCanvas>();
        engine::Json::Read(nlohmann::json::parse(fields), safe);
        content.SetActive(true);
        return safe;
    }

    engine::RectTransform& Content() { return *canvasObject.Child(0).GetComponent<engine::RectTransform>(); }

    engine::SceneObject& canvasObject = scene.CreateObject("Canvas");
};

TEST_F(SafeAreaTest, ANotchMovesTheTopAnchorBelowItInScreenFractions) {
    // 60 pixels of notch at the top and a 30-pixel gesture bar at the bottom of the 960-pixel screen.
    engine::Screen::SetSafeArea(engine::PixelRect{0, 30, 540, 870});
    AddSafeArea(R"({})");
    // No frame is run here, so the layout is brought up to date by hand before the height in
    // canvas units is read.
    engine::Canvas::ForceUpdateCanvases();
    // The rectangle holds x, y, width and height with y counted from the bottom: the lower edge is
    // 30 and the upper one 30 + 870 = 900, which leaves the 60 pixels of notch above.
    EXPECT_FLOAT_EQ(Content().AnchorMin().y, 30.0f / 960.0f);
    EXPECT_FLOAT_EQ(Content().AnchorMax().y, 900.0f / 960.0f);
    EXPECT_FLOAT_EQ(Content().AnchorMax().x, 1.0f);
    // In canvas units, at half a unit per pixel, the content is 870 pixels / 0.5 tall.
    EXPECT_NEAR(Content().GetRect().height, 1740.0f, 0.01f);
}

TEST_F(SafeAreaTest, GivenBackPixelsStopAtTheScreenEdges) {
    engine::Screen::SetSafeArea(engine::PixelRect{10, 30, 520, 870});
    // The four numbers go left, top, right, bottom. Each widens the safe area on its side; on the
    // left 10 - 20 would give -10, outside the screen, so the anchor stops at 0.
    AddSafeArea(R"({"_negateSafeZoneBy": [20, 24, 4, 10]})");
    EXPECT_FLOAT_EQ(Content().AnchorMin().x, 0.0f);            // 10 - 20, held at the edge
    EXPECT_FLOAT_EQ(Content().AnchorMax().y, 924.0f / 960.0f); // 900 + 24
    EXPECT_FLOAT_EQ(Content().AnchorMax().x, 534.0f / 540.0f); // 530 + 4
    EXPECT_FLOAT_EQ(Content().AnchorMin().y, 20.0f / 960.0f);  // 30 - 10
}

TEST_F(SafeAreaTest, WithoutANotchTheGivenBackPixelsAreIgnored) {
    AddSafeArea(R"({"_negateSafeZoneBy": [20, 24, 4, 10]})");
    EXPECT_EQ(Content().AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(Content().AnchorMax(), (engine::Vector2{1, 1}));
}

TEST_F(SafeAreaTest, CallInStartWaitsAFrameAfterTheStart) {
    engine::Screen::SetSafeArea(engine::PixelRect{0, 0, 540, 900});
    AddSafeArea(R"({"_callInStart": true})");
    EXPECT_FLOAT_EQ(Content().AnchorMax().y, 1.0f);
    // The first frame only starts the component and the anchors must not move yet. The second
    // applies the safe area, and the top anchor goes from 1 to 900 / 960 = 0.9375.
    Step();
    EXPECT_FLOAT_EQ(Content().AnchorMax().y, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(Content().AnchorMax().y, 900.0f / 960.0f);
}

TEST_F(KitTest, MeshQuadIsCentredOnTheOriginWhateverThePivot) {
    engine::SceneObject& object = scene.CreateObject("Quad");
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({200, 100});
    // With this pivot the rectangle itself runs from 0 to 200 and 0 to 100, yet the mesh must run
    // from -100 to 100 and -50 to 50.
    rect.SetPivot({0, 0});
    RectTransformMeshQuad& quad = object.AddComponent<RectTransformMeshQuad>();
    Step();
    const auto& mesh = quad.GeneratedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(object.GetComponent<engine::MeshFilter>()->SharedMesh(), mesh);
    // Bottom left, top left, top right, bottom right. The indices cut the quad along the diagonal
    // between corners 0 and 2.
    const std::vector<engine::Vector3> corners{{-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}};
    EXPECT_EQ(mesh->Positions(), corners);
    EXPECT_EQ(mesh->Indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh->Uv()[1], (engine::Vector2{0, 1}));

    rect.SetSizeDelta({50, 40});
    // The new size is not picked up without this call in the test; half of 50 by 40 puts the top
    // right corner at 25, 20.
    quad.UpdateMesh();
    EXPECT_EQ(quad.GeneratedMesh(), mesh); // refilled, not replaced
    EXPECT_EQ(mesh->Positions()[2], (engine::Vector3{25, 20, 0}));
}

TEST_F(KitTest, FogModuleSwitchesTheFogForItsOwnCameraOnly) {
    engine::RenderSettings::SetFog(true);
    engine::SceneObject& object = scene.CreateObject("Camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    CameraFogModule& module = object.AddComponent<CameraFogModule>();
    module.SetMode(FogMode::Disabled);
    engine::Camera& other = scene.CreateObject("Other").AddComponent<engine::Camera>();
    // Both flags start at the opposite of what is expected, so a handler that is never called
    // fails the test.
    bool fogWhileDrawing = true;
    bool fogOfOther = false;
    // Subscribed after the module was added, so the module has already switched the fog when this
    // handler reads it.
    camera.PreRender.SubscribeFor(object.GetLifetime(),
                                  [&](engine::Camera&) { fogWhileDrawing = engine::RenderSettings::Fog(); });
    other.PreRender.SubscribeFor(object.GetLifetime(),
                                 [&](engine::Camera&) { fogOfOther = engine::RenderSettings::Fog(); });
    camera.PreRender.Raise(camera);
    // The fog flag is shared by every camera, so the module has to put it back after its own
    // camera has drawn. Without that, the other camera below would find it off.
    camera.PostRender.Raise(camera);
    other.PreRender.Raise(other);
    EXPECT_FALSE(fogWhileDrawing);
    EXPECT_TRUE(fogOfOther);
    EXPECT_TRUE(engine::RenderSettings::Fog());
    EXPECT_EQ(module.Camera(), &camera);
}

} // namespace
} // namespace quillora
