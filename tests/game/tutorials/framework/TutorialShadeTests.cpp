/*
 * Exercises the tutorial shade through the real overlay template: which touches it catches, when
 * it fades in, how margin and padding overrides apply and who gets the back button. SetUp
 * registers the component types, runs a host whose input service listens to a controller the test
 * can press, and only then instantiates the overlay and keeps pointers to its shade and hole
 * image. The tests build parameters with AroundTarget, call Show or Hide, and read the outcome
 * from the raycast filter, the image or a probe registered for back presses.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/types/Types.h"
#include "engine/scene/Component.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/screens/controls/SpriteIcon.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/SlideTutorial.h"
#include "game/tutorials/framework/TutorialController.h"
#include "game/tutorials/framework/TutorialShade.h"
#include "toolkit/input/BackButtonController.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceConfig.h"
#include "toolkit/input/UserInputServiceExtensions.h"
#include "toolkit/kit/KitFixture.h"
#include "ui/UiTypes.h"
#include "ui/images/RectHoleImage.h"

namespace stowly {
namespace {

using engine::Vector2;

// Presses of the back button, fed in by the test.
class TestBackButtonController final : public quillora::BackButtonController {
public:
    void Press() { PropagateBackButtonPressed(); }
};

// A screen below the tutorial that takes every back press it is offered.
class BackProbe final : public engine::Component, public quillora::IBackButtonHandler {
public:
    // The press is counted and then suppressed. A count of zero therefore means that the press was
    // taken before it got here.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override {
        ++presses;
        args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    }
    int presses = 0;
};

/// The game's tutorial overlay on a phone-sized screen, under a host with the toolkit's input service. The overlay
/// is a screen canvas, so its world points are screen pixels; the framed target is a 100 x 100 square at the
/// screen's centre.
class TutorialShadeTest : public quillora::testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the pointers below without checking them again.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        engine::RegisterCanvasTypes();
        quillora::ui::RegisterUiTypes();
        engine::Types::Register<SpriteIcon>("SpriteIcon");
        engine::Types::Register<TutorialController>("TutorialController");
        engine::Types::Register<TutorialShade>("TutorialShade");
        engine::Types::Register<ClickTutorial>("ClickTutorial");
        engine::Types::Register<SlideTutorial>("SlideTutorial");
        engine::Scenes::SetActive(scene);
        // The action receives the host only by reference, while the input service functions take a
        // shared pointer, hence the lookup through Instance. The service is configured first and
        // then run with the test's own back button controller.
        vantor::AddAppInitializeAction(builder, [this](vantor::IAppHost&) {
            std::shared_ptr<vantor::IAppHost> shared = vantor::AppHost::Instance();
            quillora::UserInputService::TryConfigureDefaultService(shared);
            quillora::UserInputServiceConfig config;
            config.BackButtonController = back;
            quillora::UserInputService::TryRunDefaultService(shared, config);
        });
        vantor::Run(builder);
        Step();

        engine::SceneObject& overlay = engine::Resources::LoadTemplate("tutorials/TutorialOverlay")->Instantiate();
        shade = overlay.GetComponent<TutorialController>()->Shade();
        ASSERT_NE(shade, nullptr);
        image = shade->GetComponent<quillora::ui::RectHoleImage>();
        ASSERT_NE(image, nullptr);
        // Read before the first show, because a show with its own margin or padding overwrites the
        // image's values.
        authoredMargin = image->Margin();
        authoredPadding = image->Padding();
        engine::SceneObject& target = scene.CreateObject("Button");
        target.GetTransform().SetPosition({Centre.x, Centre.y, 0});
        framed = &target.GetTransform();
        Step(); // the overlay is laid out long before a tutorial shows, as in the start scene
    }

    // Leaves margin and padding at their defaults, which keep the image's own. Around Centre the
    // square spans x 220 to 320 and y 430 to 530, so Beside, at y 700, lies well outside.
    std::shared_ptr<TutorialShade::BindToTransform> AroundTarget(float delay = 0.0f) const {
        auto params = std::make_shared<TutorialShade::BindToTransform>();
        params->Target = framed;
        params->Size = {100, 100};
        params->Delay = delay;
        return params;
    }

    // True means that the shade takes the touch, false that it lets the touch through to whatever
    // is below.
    bool Catches(const Vector2& p) const { return shade->IsRaycastLocationValid(p, nullptr); }

    static constexpr Vector2 Centre{270, 480};
    static constexpr Vector2 Beside{270, 700};

    vantor::application_host::CommonAppHostBuilder builder;
    std::shared_ptr<TestBackButtonController> back = std::make_shared<TestBackButtonController>();
    TutorialShade* shade = nullptr;
    quillora::ui::RectHoleImage* image = nullptr;
    engine::Transform* framed = nullptr;
    float authoredMargin = 0.0f;
    float authoredPadding = 0.0f;
};

TEST_F(TutorialShadeTest, TouchesPassThroughTheHoleAndAreSwallowedElsewhereOnlyWhileShown) {
    EXPECT_FALSE(Catches(Beside)) << "before any show";
    shade->Show(AroundTarget());
    EXPECT_TRUE(shade->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Catches(Centre));
    // This is the point (315, 435), 5 pixels inside the target square's corner at (320, 430).
    EXPECT_FALSE(Catches(Centre + Vector2(45, -45)));
    EXPECT_TRUE(Catches(Beside));

    framed->SetPosition({Beside.x, Beside.y, 0});
    // The hole is checked after a frame has run. Around the new position the square spans y 650 to
    // 750, so the old centre at y 480 is now covered.
    Step();
    EXPECT_FALSE(Catches(Beside)) << "the hole follows a tracked target";
    EXPECT_TRUE(Catches(Centre));

    shade->Hide();
    // Hiding is animated, so the object is checked for being inactive only after the whole
    // animation and a little spare time.
    StepSeconds(TutorialShade::AnimationSeconds + 0.1);
    EXPECT_FALSE(shade->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Catches(Centre));
    EXPECT_FALSE(Catches(Beside));
}

TEST_F(TutorialShadeTest, ADelayedShowFiltersAtOnceAndFadesInOnlyAfterTheDelay) {
    shade->Show(AroundTarget(1.5f));
    // No frame has run yet: the filter works from the call itself, while the image is still fully
    // transparent.
    EXPECT_TRUE(Catches(Beside));
    StepSeconds(1.4);
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_EQ(image->RectLerp(), 0.0f);
    // The first 0.1 s completes the 1.5 s delay, the animation follows, and 0.05 s is left over
    // for frame rounding.
    StepSeconds(0.1 + TutorialShade::AnimationSeconds + 0.05);
    EXPECT_GT(image->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(image->RectLerp(), 1.0f);
}

TEST_F(TutorialShadeTest, NegativeMarginAndPaddingKeepTheImagesOwnAndZeroPaddingRemovesTheInset) {
    // With an authored padding of zero, the override to zero further down could not be told from
    // the default.
    ASSERT_GT(authoredPadding, 0.0f) << "the overlay's dimmer is authored with an inset";
    shade->Show(AroundTarget());
    EXPECT_EQ(image->Margin(), authoredMargin);
    EXPECT_EQ(image->Padding(), authoredPadding);

    auto params = AroundTarget();
    // Zero is a real value here and replaces the authored padding; only a negative one means "keep
    // the image's own".
    params->Padding = 0.0f;
    params->Margin = 5.0f;
    shade->Show(params);
    EXPECT_EQ(image->Padding(), 0.0f);
    EXPECT_EQ(image->Margin(), 5.0f);

    // The previous show left 0 and 5 on the image, so this one has to restore the authored padding
    // and not just leave the image alone.
    shade->Show(AroundTarget());
    EXPECT_EQ(image->Padding(), authoredPadding) << "the defaults are the image's values before the first show";
}

TEST_F(TutorialShadeTest, TheBackButtonIsSwallowedWhileShownAndReachesTheScreenBelowOnceHidden) {
    BackProbe& screen = scene.CreateObject("Screen").AddComponent<BackProbe>();
    quillora::UserInputServiceExtensions::AddBackButtonHandler(*quillora::UserInputService::Instance(),
                                                               engine::Ref<quillora::IBackButtonHandler>(&screen));
    shade->Show(AroundTarget());
    back->Press();
    EXPECT_EQ(screen.presses, 0);

    shade->Hide();
    // No frame runs between Hide and this press, so the release must happen in Hide itself and not
    // when the closing animation ends.
    back->Press();
    EXPECT_EQ(screen.presses, 1) << "a closing shade lets the back button go at once";
}

TEST_F(TutorialShadeTest, ShowingWithoutParametersOnlyHides) {
    shade->Show(AroundTarget());
    // A null show also drops the current parameters and switches the object off without any frame
    // in between, so no closing animation is waited for. The hand differs: it ignores a null show.
    shade->Show(nullptr);
    EXPECT_FALSE(shade->GetSceneObject().ActiveSelf());
    EXPECT_EQ(shade->CurrentParams(), nullptr);
    EXPECT_FALSE(Catches(Beside));
}

} // namespace
} // namespace stowly
