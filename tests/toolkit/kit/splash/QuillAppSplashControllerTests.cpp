/*
 * Drives the splash controller through a built application host and through direct ShowAsync and
 * HideAsync calls, and checks which view it picks, how long that view stays and what happens to
 * the UI camera. RunHost gives a builder timed start-up work, steps frames and returns the
 * observed moments in a SplashRun, which the two host tests compare with expected times. The other
 * tests call ShowAsync first and read the outcome from Splash(), the scene or the errors the
 * fixture collects. Waits run on the stepped frames, so nothing completes unless a test steps.
 */
#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Tasks.h"
#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ISprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "toolkit/kit/splash/SplashFixture.h"
#include "toolkit/splash/QuillAppSplashController.h"
#include "toolkit/splash/QuillAppSplashExtensions.h"

namespace quillora {
namespace {

using testing::SplashTest;

// Finishes only while frames are stepped, because the fixture's real clock returns the unscaled
// frame time.
engine::Task<void> Work(float seconds) {
    co_await engine::Tasks::DelayRealtime(seconds);
}

// A 400 x 200 picture without a texture.
class WideSprite final : public engine::ISprite {
public:
    const engine::ICanvasTexture* Texture() const override { return nullptr; }
    // The size gives the ratio 400 / 200 = 2 that the picture test expects on the fitter.
    engine::Rect TextureRect() const override { return {0, 0, 400, 200}; }
    engine::Vector4 Border() const override { return {}; }
    float PixelsPerUnit() const override { return 100.0f; }
};

// Runs a host whose initialise action takes `initialise` seconds; records when the splash view was last alive and
// when it stopped being opaque.
struct SplashRun {
    // A negative time means not seen yet; RunHost tests for it so that only the first matching
    // frame is recorded.
    double fadeStartedAt = -1.0;
    double goneAt = -1.0;
    bool launched = false;
};

SplashRun RunHost(vantor::application_host::CommonAppHostBuilder& builder, float initialise) {
    SplashRun run;
    vantor::AddAppInitializeAction(builder, [initialise](std::shared_ptr<vantor::IAppHost>, engine::CancellationToken) {
        return Work(initialise);
    });
    vantor::AddAppLaunchAction(builder, [&run](vantor::IAppHost&) { run.launched = true; });
    // Taken before Run, so that the measured times include whatever Run does before it returns.
    const double start = engine::Time::RealtimeSinceStartup();
    vantor::Run(builder);
    // The cap of 360 frames ends the loop even if the view never goes; goneAt then stays -1 and
    // the caller's comparison fails.
    for (int frame = 0; frame < 60 * 6 && run.goneAt < 0.0; ++frame) {
        testing::KitTest::StepSeconds(testing::FrameSeconds);
        QuillAppSplash* view = SceneSearch::FindFirstActive<QuillAppSplash>();
        const double now = engine::Time::RealtimeSinceStartup() - start;
        // A view that was never created also ends here on the first frame, with fadeStartedAt
        // still at -1.
        if (view == nullptr) {
            run.goneAt = now;
        } else if (run.fadeStartedAt < 0.0 && view->GetComponent<engine::CanvasGroup>()->Alpha() < 1.0f) {
            run.fadeStartedAt = now;
        }
    }
    return run;
}

TEST_F(SplashTest, AQuickStartStillShowsTheSplashForItsMinimumThenFades) {
    vantor::application_host::CommonAppHostBuilder builder;
    QuillAppSplashExtensions::SetQuillApplicationSplash(builder);
    const SplashRun run = RunHost(builder, 0.3f);
    EXPECT_TRUE(run.launched);
    // The 0.3 s of work is over long before 1.2 s, so the minimum decides when the fade starts.
    // The view goes 1.8 - 1.2 = 0.6 s later, which is the length of the fade.
    EXPECT_NEAR(run.fadeStartedAt, 1.2, 0.05);
    EXPECT_NEAR(run.goneAt, 1.8, 0.05);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SplashTest, ALongStartHidesTheSplashRightAfterItsInitialisation) {
    vantor::application_host::CommonAppHostBuilder builder;
    QuillAppSplashExtensions::SetQuillApplicationSplash(builder);
    const SplashRun run = RunHost(builder, 3.0f);
    // Here the 3 s of work outlast the minimum, so the fade follows them within a few frames. It
    // again takes 3.65 - 3.05 = 0.6 s.
    EXPECT_NEAR(run.fadeStartedAt, 3.05, 0.06);
    EXPECT_NEAR(run.goneAt, 3.65, 0.06);
}

TEST_F(SplashTest, APictureClonesTheDefaultViewCoveringTheScreen) {
    auto controller = std::make_shared<QuillAppSplashController>();
    auto config = std::make_shared<QuillAppSplashConfig>();
    config->Sprite = std::make_shared<WideSprite>();
    controller = std::make_shared<QuillAppSplashController>(config);
    // The task is not awaited: the view has to exist as soon as the call returns.
    controller->ShowAsync({});
    auto* view = dynamic_cast<DefaultAppSplash*>(controller->Splash());
    ASSERT_NE(view, nullptr);
    const auto* image = view->GetSceneObject().Find("Picture")->GetComponent<engine::Image>();
    const auto* fitter = view->GetSceneObject().Find("Picture")->GetComponent<engine::AspectRatioFitter>();
    EXPECT_EQ(image->Sprite(), config->Sprite.get());
    EXPECT_TRUE(image->RaycastTarget());
    // The fitter alone keeps the proportions. Enveloping the parent lets the picture overflow the
    // screen instead of leaving bars, which fitting it inside the rectangle would do.
    EXPECT_FALSE(image->PreserveAspect());
    EXPECT_EQ(fitter->GetAspectMode(), engine::AspectMode::EnvelopeParent);
    EXPECT_FLOAT_EQ(fitter->AspectRatio(), 2.0f);
}

TEST_F(SplashTest, WithoutAPictureTheFallbackViewShowsTheProductName) {
    auto controller = std::make_shared<QuillAppSplashController>();
    // With neither a configured sprite nor a view in the scene, the controller falls back to the
    // temporary view.
    controller->ShowAsync({});
    auto* view = dynamic_cast<TemporaryAppSplash*>(controller->Splash());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSceneObject().Find("Name")->GetComponent<engine::Text>()->GetText(), "Nookwise");
}

TEST_F(SplashTest, AViewPlacedInTheSceneIsUsedAsItIsAndDestroyedAfterItsFade) {
    engine::SceneObject& placed = scene.CreateObject("Splash");
    placed.AddComponent<engine::CanvasGroup>();
    TemporaryAppSplash& view = placed.AddComponent<TemporaryAppSplash>();
    auto controller = std::make_shared<QuillAppSplashController>();
    controller->ShowAsync({});
    // Comparing addresses shows that the placed component itself is used, not a copy of it.
    EXPECT_EQ(controller->Splash(), &view);
    Step(3);
    controller->HideAsync({});
    // Together with the three frames above, this covers the minimum and the fade of a controller
    // made without a config.
    StepSeconds(1.3);
    EXPECT_EQ(scene.Find("Splash"), nullptr);
    EXPECT_EQ(SceneSearch::FindFirstActive<QuillAppSplash>(), nullptr);
}

TEST_F(SplashTest, TheUiCameraClearsSolidWhileTheSplashShowsAndGetsItsModeBackWhenTheFadeBegins) {
    engine::Camera& camera = AddUiCamera();
    auto controller = std::make_shared<QuillAppSplashController>();
    auto config = std::make_shared<QuillAppSplashConfig>();
    // With no minimum to wait for, HideAsync can finish within the call.
    config->MinDuration = 0.0f;
    controller = std::make_shared<QuillAppSplashController>(config);
    controller->ShowAsync({});
    EXPECT_EQ(camera.ClearFlags(), engine::CameraClearFlags::SolidColor);
    // No frame is stepped between here and the checks, so the task's completion, the restored
    // clear mode and the empty Splash() all belong to the call itself and do not wait for the fade
    // to play out.
    engine::Task<void> hide = controller->HideAsync({});
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(camera.ClearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(controller->Splash(), nullptr);
}

TEST_F(SplashTest, NoViewAnywhereIsLoggedAndTheShowGoesOn) {
    ::setenv("NOOKWISE_ASSETS", "/nonexistent", 1);
    // The assets folder now points nowhere and the scene holds no view, so there is no source left
    // to take a splash from.
    auto controller = std::make_shared<QuillAppSplashController>();
    engine::Task<void> show = controller->ShowAsync({});
    Step(3);
    EXPECT_TRUE(show.IsCompleted());
    controller->HideAsync({});
    StepSeconds(1.3);
    // Exactly one error for the show and the hide together: hiding without a view must not log
    // another.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Failed to create application splash");
}

TEST_F(SplashTest, ACancelledShowEndsCancelledAfterShowingTheView) {
    engine::CancellationTokenSource source;
    // Cancelled before the show starts, so the view checked below proves that it is created before
    // the token takes effect.
    source.Cancel();
    auto controller = std::make_shared<QuillAppSplashController>();
    engine::Task<void> show = controller->ShowAsync(source.Token());
    EXPECT_NE(controller->Splash(), nullptr);
    Step(2);
    EXPECT_TRUE(show.IsCanceled());
}

} // namespace
} // namespace quillora
