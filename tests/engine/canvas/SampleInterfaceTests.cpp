/*
 * Renders a small phone interface over a room scene, saves the frame as an image and reads pixels
 * back from that file. Place and AddText build the tree of rectangles, each placed relative to its
 * parent, under a root that holds the canvas and its scaler. The pixel checks depend on the layout
 * numbers, so moving the panel, the button or a line of text can put a sample on the wrong thing.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "tests/engine/render/DioramaScene.h"

namespace engine::testing {
namespace {

// Exactly half of the 1080 x 1920 reference resolution set below, so one layout unit covers half a
// pixel.
constexpr int PhoneWidth = 540;
constexpr int PhoneHeight = 960;

class SampleInterfaceTest : public RenderTest {
protected:
    void SetUp() override { Open(PhoneWidth, PhoneHeight); }

    static RectTransform& Place(SceneObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
        RectTransform& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
        // The same anchor serves as minimum and maximum, which pins the rectangle to one point of
        // its parent, so size is its full size and does not stretch with the parent.
        rect.SetLayout(anchor, anchor, position, size);
        return rect;
    }

    static Text& AddText(SceneObject& parent, std::string name, Vector2 position, Vector2 size, std::string line,
                         float fontSize, Color color) {
        Text& text = Place(parent, std::move(name), {0.5f, 0.5f}, position, size).GetSceneObject().AddComponent<Text>();
        text.SetText(std::move(line));
        text.SetFontSize(fontSize);
        text.SetAlignment(TextAnchor::MiddleCenter);
        text.SetColor(color);
        return text;
    }
};

// Shoots a cream panel with a button and lines in four scripts over the room, writes it for people to look at, and
// checks that the panel and the button show where they were put.
TEST_F(SampleInterfaceTest, PanelButtonAndTextsShowOverTheRoom) {
    Scenes::SetActive(GetScene());
    DioramaScene room(GetScene());
    SceneObject& root = GetScene().CreateObject("Interface");
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});

    // The images get raw pointers from these two holders, which therefore have to live until the
    // frame has been captured.
    const auto panelSprite = SpriteLibrary::Load("sprites/ui/panel.svg", 256);
    const auto buttonSprite = SpriteLibrary::Load("sprites/ui/button-coral.svg", 160);
    Image& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, -260}, {900, 900}).GetSceneObject().AddComponent<Image>();
    panel.SetSprite(panelSprite.get());
    panel.SetType(ImageType::Sliced);
    SceneObject& panelObject = panel.GetSceneObject();
    const Color ink{0x34 / 255.0f, 0x3A / 255.0f, 0x4A / 255.0f, 1.0f};
    AddText(panelObject, "Title", {0, 330}, {800, 110}, "<b>Welcome home!</b>", 72, ink);
    AddText(panelObject, "Russian", {0, 200}, {800, 90}, "Добро пожаловать", 56, ink);
    AddText(panelObject, "Japanese", {0, 90}, {800, 90}, "おかえりなさい", 56, ink);
    // Text arrives in display order (the toolkit reorders right-to-left runs): "welcome" reads from the right.
    AddText(panelObject, "Arabic", {0, -20}, {800, 90}, "كب ابحرم", 56, ink);
    // The panel's centre is 260 units below the screen's and the button's another 260 below that,
    // 520 in all or 260 pixels. That puts the button's centre at pixel row 480 - 260 = 220 from
    // the bottom, and its 180 units of height cover rows 175 to 265.
    Image& button =
        Place(panelObject, "Button", {0.5f, 0.5f}, {0, -260}, {560, 180}).GetSceneObject().AddComponent<Image>();
    button.SetSprite(buttonSprite.get());
    button.SetType(ImageType::Sliced);
    Text& label = AddText(button.GetSceneObject(), "Label", {0, 8}, {520, 150}, "<b>Play</b>", 80, Color::White());
    label.SetShadowColor({0.0f, 0.0f, 0.0f, 0.25f});
    label.SetShadowOffset({0.0f, -5.0f});

    // The driver's shots go the same way.
    const auto file = std::filesystem::path(::testing::TempDir()) / "nookwise-sample-interface.png";
    std::string error;
    ASSERT_TRUE(RenderPipeline::CaptureFrame(file, &error)) << error;
    std::printf("sample interface: %s\n", file.string().c_str());
    const auto screen = Texture2D::LoadFromFile(file);
    ASSERT_NE(screen, nullptr);

    // Rows count from the bottom. Row 300 is 50 pixels, or 100 units, below the panel's centre,
    // which falls in the gap between the Arabic line (down to -65) and the button (from -170), so
    // no ink is hit.
    const auto cream = At(*screen, PhoneWidth / 2 - 150, 300);
    EXPECT_GT(cream[0], 230) << "the panel's cream middle";
    EXPECT_GT(cream[1], 215);
    // Row 180 is just inside the button's lower edge at 175 and below the label's box, so the
    // sample meets the button's own colour and not the white text.
    const auto coral = At(*screen, PhoneWidth / 2 - 100, 180);
    EXPECT_GT(coral[0], 200) << "the coral button";
    EXPECT_LT(coral[2], 160);
}

} // namespace
} // namespace engine::testing
