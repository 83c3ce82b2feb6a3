#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/FrameLoop.h"
#include "ui/UiTypes.h"
#include "ui/controls/QuillToggle.h"
#include "ui/images/RoundedRectImage.h"

namespace quillora::ui {
namespace {

namespace fs = std::filesystem;

constexpr int PhoneWidth = 540;
constexpr int PhoneHeight = 960;
/// Screen pixels per reference unit: the canvas is laid out for 1080 x 1920.
constexpr float PixelsPerUnit = 0.5f;
constexpr const char* SharedTemplates[] = {"ui/Panel",      "ui/Button",      "ui/Counter", "ui/Toggle",
                                           "ui/VideoBadge", "ui/TicketBadge", "ui/Hud"};

using Pixel = std::array<std::uint8_t, 4>;

/// The shared templates on a phone-sized headless screen, over a sky-blue world.
class InterfaceTemplatesLookTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        Open(PhoneWidth, PhoneHeight);
        static const bool registered = [] {
            engine::RegisterCanvasTypes();
            RegisterUiTypes();
            return true;
        }();
        (void)registered;
        ::setenv("NOOKWISE_ASSETS", (std::string(std::getenv("NOOKWISE_SOURCE_DIR")) + "/assets").c_str(), 1);
        engine::Log::SetMainThread();
        engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
        engine::InputDevices::Reset();
        engine::InputSystem::Install();
        engine::Scenes::SetActive(GetScene());
        GetScene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        AddCamera("Camera", {0, 0, -10}, {0, 0, 0}).SetBackgroundColor(engine::Color::FromHex("#8EC9F0"));
        engine::Log::MessageLogged().SubscribeFor(_logLifetime, [this](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Warning) {
                problems.push_back(entry.message);
            }
        });
        engine::SceneObject& root = GetScene().CreateObject("Interface");
        root.AddComponent<engine::Canvas>();
        auto& scaler = root.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        canvas = &root;
    }

    /// The template at `path` under `parent`, laid out as it was authored.
    static engine::SceneObject& Attach(const std::string& path, engine::SceneObject* parent) {
        return engine::Resources::LoadTemplate(path)->Instantiate(parent);
    }

    /// The template at `path`, centred on `at` in reference units from the centre of `parent` (the canvas when
    /// none).
    engine::SceneObject& Place(const std::string& path, engine::Vector2 at, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = Attach(path, parent != nullptr ? parent : canvas);
        auto* rect = object.GetComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition(at);
        return object;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 60.0, false);
        }
    }

    /// Draws the frame into a PNG for people to look at, and reads it back.
    static std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
        const fs::path file = fs::path(::testing::TempDir()) / ("nookwise-look-" + name + ".png");
        std::string error;
        EXPECT_TRUE(engine::RenderPipeline::CaptureFrame(file, &error)) << error;
        std::printf("look %s: %s\n", name.c_str(), file.string().c_str());
        return engine::Texture2D::LoadFromFile(file);
    }

    /// The pixel at reference units (`x`, `y`) from the screen's centre.
    static Pixel AtUnits(const engine::Texture2D& shot, float x, float y) {
        return At(shot, static_cast<int>(PhoneWidth / 2 + x * PixelsPerUnit),
                  static_cast<int>(PhoneHeight / 2 + y * PixelsPerUnit));
    }

    static bool IsSky(const Pixel& pixel) { return pixel[0] < 160 && pixel[2] > 220; }

    engine::SceneObject* canvas = nullptr;
    std::vector<std::string> problems;

private:
    engine::Lifetime _logLifetime;
};

TEST_F(InterfaceTemplatesLookTest, EveryRoundedShapeOfTheSharedTemplatesHasTheRoundSprite) {
    for (const char* path : SharedTemplates) {
        SCOPED_TRACE(path);
        engine::SceneObject& object = Attach(path, canvas);
        std::vector<RoundedRectImage*> shapes;
        object.GetComponentsInChildren(shapes, true);
        for (const RoundedRectImage* shape : shapes) {
            EXPECT_NE(shape->Sprite(), nullptr) << shape->GetSceneObject().Name() << " would draw square corners";
        }
        engine::SceneObject::Destroy(object);
    }
    Frames(1);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// A window with a title button, both switches, a counter and a button that carries both reward badges, under the
// HUD's counters: the layout that the screens build from these parts.
TEST_F(InterfaceTemplatesLookTest, PanelsButtonsSwitchesAndBadgesShowSoftRoundCorners) {
    constexpr engine::Vector2 PanelCentre{0, -100};
    constexpr engine::Vector2 PanelSize{900, 1100};
    Attach("ui/Hud", nullptr);
    engine::SceneObject& panel = Place("ui/Panel", PanelCentre);
    Place("ui/Counter", {0, 360}, &panel);
    Place("ui/Toggle", {-150, 150}, &panel);
    engine::SceneObject& off = Place("ui/Toggle", {150, 150}, &panel);
    off.GetComponent<QuillToggle>()->SetIsOn(false);
    Place("ui/Button", {0, -80}, &panel);
    Attach("ui/VideoBadge", &Place("ui/Button", {-200, -330}, &panel));
    Attach("ui/TicketBadge", &Place("ui/Button", {200, -330}, &panel));
    Frames(30);
    const auto shot = Shoot("templates");
    ASSERT_NE(shot, nullptr);

    const float left = PanelCentre.x - PanelSize.x / 2;
    const float bottom = PanelCentre.y - PanelSize.y / 2;
    const float top = PanelCentre.y + PanelSize.y / 2;
    EXPECT_TRUE(IsSky(AtUnits(*shot, left + 4, bottom + 4))) << "the panel's corner is cut round";
    EXPECT_TRUE(IsSky(AtUnits(*shot, left + 4, top - 4)));
    EXPECT_FALSE(IsSky(AtUnits(*shot, left + 64, bottom + 4))) << "its rim runs on past the corner";
    const Pixel face = AtUnits(*shot, PanelCentre.x, PanelCentre.y + 240);
    EXPECT_GT(face[0], 240) << "a cream face";
    EXPECT_GT(face[1], 230);
    // The button's top face, 360 x 136 above a 7-unit lip, at (0, -180): its corner shows the panel's cream.
    const Pixel buttonCorner = AtUnits(*shot, -178, -180 + 68 + 7 - 4);
    EXPECT_GT(buttonCorner[0], 240) << "the button's corner is cut round";
    const Pixel buttonEdge = AtUnits(*shot, -178, -180 + 7);
    EXPECT_LT(buttonEdge[0], 140) << "the leaf-green face runs to its side";
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace
} // namespace quillora::ui
