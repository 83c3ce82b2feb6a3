#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/cameras/UICamera.h"
#include "toolkit/singletons/SceneSearch.h"
#include "toolkit/splash/QuillAppSplash.h"

namespace nookwise {
namespace {

// The game as the driver runs it: no window, the simulated clock, the real start scene and host.
class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        const std::filesystem::path data =
            std::filesystem::path(::testing::TempDir()) / ("game-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        Options options;
        options.dataDir = data.string();
        options.seed = 1;
        Runtime::StartResult started = Runtime::Start(options, {.headless = true, .simulatedClock = true});
        ASSERT_NE(started.runtime, nullptr) << started.error;
        runtime = std::move(started.runtime);
        engine::Log::SetEchoToStandardError(false);
    }

    // Seconds of game, in frames of the simulated clock.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += Runtime::SimulatedFrameSeconds) {
            runtime->RunFrame(Runtime::SimulatedFrameSeconds, false);
        }
    }

    std::unique_ptr<Runtime> runtime;
};

TEST_F(GameStartTest, TheStartSceneHoldsTheInterfaceCameraAndTheSoundManagerWithItsSources) {
    Run(0.1);
    quillora::UICamera* uiCamera = quillora::UICamera::Instance();
    ASSERT_NE(uiCamera, nullptr);
    ASSERT_NE(uiCamera->Camera(), nullptr);
    EXPECT_TRUE(uiCamera->Camera()->Orthographic());
    EXPECT_EQ(uiCamera->Camera()->OrthographicSize(), 960.0f);
    EXPECT_GT(uiCamera->Camera()->FarClipPlane(), 1000.0f);
    quillora::SoundManager* sound = quillora::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    std::vector<engine::AudioSource*> sources;
    sound->GetComponentsInChildren<engine::AudioSource>(sources, true);
    EXPECT_EQ(sources.size(), 5u);
}

TEST_F(GameStartTest, TheSplashShowsThroughTheHostsStartThenFadesAndGoes) {
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    Run(1.15);
    quillora::QuillAppSplash* splash = quillora::SceneSearch::FindFirstActive<quillora::QuillAppSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(quillora::UICamera::Instance()->Camera()->ClearFlags(), engine::CameraClearFlags::SolidColor);
    Run(0.2);
    EXPECT_NE(quillora::SceneSearch::FindFirstActive<quillora::QuillAppSplash>(), nullptr); // fading
    EXPECT_EQ(quillora::UICamera::Instance()->Camera()->ClearFlags(), engine::CameraClearFlags::Depth);
    Run(0.6);
    EXPECT_EQ(quillora::SceneSearch::FindFirstActive<quillora::QuillAppSplash>(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
}

} // namespace
} // namespace nookwise
