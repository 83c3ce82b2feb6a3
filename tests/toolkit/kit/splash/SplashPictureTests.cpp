/*
 * Renders the splash in a phone-sized window and checks that the game's picture reaches the
 * screen, once through the controller and once through the default template alone. SetUp opens the
 * window, sets the assets folder and registers the view types that the templates name, all of
 * which must precede loading. Each test then shows a view, runs a few frames so that it is drawn,
 * and captures the result with Shoot.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/core/types/Types.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/FrameLoop.h"
#include "toolkit/splash/DefaultAppSplash.h"
#include "toolkit/splash/QuillAppSplashConfig.h"
#include "toolkit/splash/QuillAppSplashController.h"
#include "toolkit/splash/TemporaryAppSplash.h"

namespace quillora {
namespace {

// The pixel positions sampled below hold for this window size only.
constexpr int PhoneWidth = 540;
constexpr int PhoneHeight = 960;
constexpr const char* SplashPicture = "sprites/logo/nookwise-splash.svg";

class SplashPictureTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        Open(PhoneWidth, PhoneHeight);
        ::setenv("NOOKWISE_ASSETS", (std::string(std::getenv("NOOKWISE_SOURCE_DIR")) + "/assets").c_str(), 1);
        engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
        // The static initialiser runs at the first SetUp in the process, so later tests do not
        // register the types again.
        static const bool registered = [] {
            engine::RegisterCanvasTypes();
            engine::Types::Register<DefaultAppSplash>("DefaultAppSplash");
            engine::Types::Register<TemporaryAppSplash>("TemporaryAppSplash");
            return true;
        }();
        (void)registered;
        engine::Scenes::SetActive(GetScene());
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 60.0, false);
        }
    }

    // Captures the frame to a PNG in the temporary folder, prints its path for viewing by eye and
    // reads the file back. A failed capture is recorded but does not stop the test, as fatal
    // assertions need a void function, so callers check the result for null before sampling it.
    std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
        const auto file = std::filesystem::path(::testing::TempDir()) / ("nookwise-splash-" + name + ".png");
        std::string error;
        EXPECT_TRUE(engine::RenderPipeline::CaptureFrame(file, &error)) << error;
        std::printf("splash %s: %s\n", name.c_str(), file.string().c_str());
        return engine::Texture2D::LoadFromFile(file);
    }
};

// The start-up hands the controller the game's picture; the default view then shows the drawn mark over the name.
TEST_F(SplashPictureTest, TheGamesPictureShowsTheDrawnMarkOnCream) {
    auto config = std::make_shared<QuillAppSplashConfig>();
    config->Sprite = engine::SpriteLibrary::Load(SplashPicture, 1920);
    auto controller = std::make_shared<QuillAppSplashController>(config);
    controller->ShowAsync({});
    Frames(3);
    ASSERT_NE(dynamic_cast<DefaultAppSplash*>(controller->Splash()), nullptr);
    const auto shot = Shoot("picture");
    ASSERT_NE(shot, nullptr);
    // Column 270 is the middle of 540. Rows count from the bottom, so row 930 lies 30 pixels below
    // the top edge.
    const auto corner = At(*shot, 270, 930);
    EXPECT_GT(corner[0], 230) << "cream at the top";
    EXPECT_GT(corner[1], 220);
    // The mint badge of the mark, left of the room, 140 reference units above the middle.
    const auto badge = At(*shot, 145, 550);
    // Row 550 is 70 pixels above the middle row 480, at half a pixel to a reference unit. Low red
    // tells mint from cream, and the green bound below rules out a merely dark pixel.
    EXPECT_LT(badge[0], 190) << "mint, not cream";
    EXPECT_GT(badge[1], 190);
}

TEST_F(SplashPictureTest, TheDefaultTemplateCarriesTheMarkOfItsOwn) {
    // Instantiated without a controller, so the sprite can come only from the template's own path.
    engine::SceneObject& object = engine::Resources::LoadTemplate("AppSplash/DefaultQuillAppSplash")->Instantiate();
    auto* view = object.GetComponent<DefaultAppSplash>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SpritePath(), SplashPicture);
    ASSERT_NE(view->Sprite(), nullptr);
    // A default config brings no picture, so the view has to put its own sprite on the image.
    view->Show(QuillAppSplashConfig());
    Frames(3);
    EXPECT_EQ(object.Find("Picture")->GetComponent<engine::Image>()->Sprite(), view->Sprite().get());
    // The picture is for viewing; only a failed capture would fail the test here.
    Shoot("template");
}

} // namespace
} // namespace quillora
