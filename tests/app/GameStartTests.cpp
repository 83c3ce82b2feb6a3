/*
 * Runs the real game start, headless and on a simulated clock, and checks what it leads to: the
 * order of the host's steps, the splash's timing, the remote settings, the start scene's contents
 * and a log without errors. For the order, `RecordingBuilder` wraps each splash, plugin and action
 * that the game composes; the wrappers append a line to the builder's `steps` and pass the call
 * on, so the game behaves as usual. The tests call `Start` first and then `Run` to advance time,
 * as nothing moves between frames.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/Bootstrap.h"
#include "app/GameStart.h"
#include "app/Runtime.h"
#include "devconsole/DevConsolePlugin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/hosting/IAppHostAction.h"
#include "framework/hosting/IAppHostPlugin.h"
#include "framework/hosting/IAppSplash.h"
#include "game/records/GameSettings.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/cameras/UICamera.h"
#include "toolkit/haptics/QuillVibrationsPlugin.h"
#include "toolkit/plugin/QuilloraPlugin.h"
#include "toolkit/singletons/SceneSearch.h"
#include "toolkit/splash/DefaultAppSplash.h"
#include "toolkit/splash/QuillAppSplash.h"
#include "ui/pelora/PeloraPlugin.h"

namespace nookwise {
namespace {

// The scene that a new player's game opens once the host has started: a new player starts in the city.
constexpr const char* FirstSceneName = "CityScreen";

using Steps = std::vector<std::string>;

// Needs the plugin itself, not its wrapper: the names come from the concrete type. A plugin of a
// type not listed here shows up in the steps as "other".
std::string PluginName(const vantor::IAppHostPlugin& plugin) {
    if (dynamic_cast<const quillora::pelora_tools::PeloraPlugin*>(&plugin) != nullptr) {
        return "Pelora";
    }
    if (dynamic_cast<const quillora::QuillVibrationsPlugin*>(&plugin) != nullptr) {
        return "vibrations";
    }
    if (dynamic_cast<const quillora::QuilloraPlugin*>(&plugin) != nullptr) {
        return "toolkit";
    }
    if (dynamic_cast<const vantor::devconsole::DevConsolePlugin*>(&plugin) != nullptr) {
        return "console";
    }
    return "other";
}

// The host keeps one plugin per concrete type, so each wrapped plugin gets a type of its own.
template <int Slot>
class RecordingPlugin final : public vantor::IAppHostPlugin {
public:
    // The name is taken from `_inner`, since `inner` has been moved from by then. This relies on
    // `_inner` being declared before `_name`, because members are initialised in declaration
    // order.
    RecordingPlugin(std::shared_ptr<vantor::IAppHostPlugin> inner, Steps* steps)
        : _inner(std::move(inner)), _name(PluginName(*_inner)), _steps(steps) {}

    std::vector<vantor::AppHostLayer> Layers() const override { return _inner->Layers(); }
    engine::Task<void> ConfigureAsync(std::shared_ptr<vantor::IAppHost> host, vantor::AppHostLayer layer,
                                      engine::CancellationToken token) override {
        // Written when the host makes the call, before the plugin's own work begins, so the steps
        // show the order of starts and not of ends.
        _steps->push_back(fmt::format("configure {} {}", _name, static_cast<int>(layer)));
        return _inner->ConfigureAsync(std::move(host), layer, token);
    }
    engine::Task<void> RunAsync(std::shared_ptr<vantor::IAppHost> host, vantor::AppHostLayer layer,
                                engine::CancellationToken token) override {
        _steps->push_back(fmt::format("run {} {}", _name, static_cast<int>(layer)));
        return _inner->RunAsync(std::move(host), layer, token);
    }

private:
    std::shared_ptr<vantor::IAppHostPlugin> _inner;
    std::string _name;
    Steps* _steps;
};

// Writes its fixed name when the host executes it, then hands over to the real action. Unlike a
// plugin, it needs no type of its own for each use.
class RecordingAction final : public vantor::IAppHostAction {
public:
    RecordingAction(std::shared_ptr<vantor::IAppHostAction> inner, std::string name, Steps* steps)
        : _inner(std::move(inner)), _name(std::move(name)), _steps(steps) {}

    engine::Task<void> Execute(std::shared_ptr<vantor::IAppHost> host, engine::CancellationToken token) override {
        _steps->push_back(_name);
        return _inner->Execute(std::move(host), token);
    }

private:
    std::shared_ptr<vantor::IAppHostAction> _inner;
    std::string _name;
    Steps* _steps;
};

// Writes the step only after `task` has finished; if the task throws, nothing is written. The
// parameters are taken by value so that they live in the coroutine's frame while it is suspended.
engine::Task<void> RecordWhenDone(engine::Task<void> task, Steps* steps, std::string step) {
    co_await task;
    steps->push_back(std::move(step));
}

// Showing is written down at its call but hiding at its end, so that the steps can tell whether
// the launch waited for the splash to be gone.
class RecordingSplash final : public vantor::IAppSplash {
public:
    RecordingSplash(std::shared_ptr<vantor::IAppSplash> inner, Steps* steps)
        : _inner(std::move(inner)), _steps(steps) {}

    engine::Task<void> ShowAsync(engine::CancellationToken token) override {
        _steps->push_back("show splash");
        return _inner->ShowAsync(token);
    }
    engine::Task<void> HideAsync(engine::CancellationToken token) override {
        return RecordWhenDone(_inner->HideAsync(token), _steps, "splash hidden");
    }

private:
    std::shared_ptr<vantor::IAppSplash> _inner;
    Steps* _steps;
};

// Hands the game's composition to a real builder, wrapping each part so that the host's steps are written down.
class RecordingBuilder final : public vantor::IAppHostBuilder {
public:
    // Like the other calls of this builder, it returns itself and not `_inner`; otherwise the rest
    // of a chained composition would go past the recorder.
    IAppHostBuilder& SetApplicationSplash(std::shared_ptr<vantor::IAppSplash> splash) override {
        _inner->SetApplicationSplash(std::make_shared<RecordingSplash>(std::move(splash), &steps));
        return *this;
    }
    IAppHostBuilder& AddPlugin(std::shared_ptr<vantor::IAppHostPlugin> plugin) override {
        // The slot must be known at compile time, so a counter picks the type through a switch.
        // The fourth plugin takes the default case; a fifth would share its type and needs a case
        // of its own.
        switch (_plugins++) {
        case 0:
            _inner->AddPlugin(std::make_shared<RecordingPlugin<0>>(std::move(plugin), &steps));
            break;
        case 1:
            _inner->AddPlugin(std::make_shared<RecordingPlugin<1>>(std::move(plugin), &steps));
            break;
        case 2:
            _inner->AddPlugin(std::make_shared<RecordingPlugin<2>>(std::move(plugin), &steps));
            break;
        default:
            _inner->AddPlugin(std::make_shared<RecordingPlugin<3>>(std::move(plugin), &steps));
            break;
        }
        return *this;
    }
    IAppHostBuilder& AddRunAction(vantor::AppHostLayer layer, std::shared_ptr<vantor::IAppHostAction> action) override {
        // The layer is part of the name, so an action added for layer 10 is written as "run action
        // 10".
        const std::string name = fmt::format("run action {}", static_cast<int>(layer));
        _inner->AddRunAction(layer, std::make_shared<RecordingAction>(std::move(action), name, &steps));
        return *this;
    }
    IAppHostBuilder& AddAppInitializeAction(std::shared_ptr<vantor::IAppHostAction> action) override {
        _inner->AddAppInitializeAction(std::make_shared<RecordingAction>(std::move(action), "initialise", &steps));
        return *this;
    }
    IAppHostBuilder& AddAppLaunchAction(std::shared_ptr<vantor::IAppHostAction> action) override {
        _inner->AddAppLaunchAction(std::make_shared<RecordingAction>(std::move(action), "launch", &steps));
        return *this;
    }
    std::shared_ptr<vantor::IAppHost> Build() override { return _inner->Build(); }

    // The wrappers hold pointers to this list. It is declared before `_inner` and so is destroyed
    // after it; the recorder must not be moved or destroyed while the host still runs.
    Steps steps;

private:
    std::unique_ptr<vantor::application_host::CommonAppHostBuilder> _inner = vantor::AppHost::CreateDefault();
    int _plugins = 0;
};

// The game as the driver runs it: no window, the simulated clock, the real start scene and host.
class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A fatal failure leaves `SetUp` here, before a string is built from null, and the test
        // body is then not run.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process share the path, so the folder is emptied first and each begins as a new player.
        data = std::filesystem::path(::testing::TempDir()) / ("game-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
    }

    void Start(GameHostStarter startHost = {}) {
        Options options;
        options.dataDir = data.string();
        options.seed = 1;
        Runtime::StartResult started =
            Runtime::Start(options, {.headless = true, .simulatedClock = true}, std::move(startHost));
        // The ASSERT macros need a function that returns void, which is why the result goes into
        // the fixture's `runtime` and is not returned.
        ASSERT_NE(started.runtime, nullptr) << started.error;
        runtime = std::move(started.runtime);
        engine::Log::SetEchoToStandardError(false);
    }

    // Seconds of game, in frames of the simulated clock.
    void Run(double seconds) {
        // The small margin absorbs rounding in the sum. With frames of 0.1 s, ten additions give
        // 0.9999999999999999, and without it `Run(1.0)` would run an eleventh frame. A time that
        // is no whole number of frames is rounded up.
        for (double t = 0.0; t < seconds - 1e-9; t += Runtime::SimulatedFrameSeconds) {
            runtime->RunFrame(Runtime::SimulatedFrameSeconds, false);
        }
    }

    std::filesystem::path data;
    // Declared before `runtime`, so the runtime is destroyed first, while the step list that its
    // host's wrappers point to still exists.
    RecordingBuilder recorder;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(GameStartTest, TheHostRunsTheSdkAndVibrationsThenTheToolkitThenTheRemoteOverlayThenInitialiseHideAndLaunch) {
    Start([this](stowly::Bootstrap& bootstrap) {
        bootstrap.Compose(recorder);
        vantor::Run(recorder);
    });
    Run(2.5);
    // Layers go from the highest number to the lowest, and within a layer every configure comes
    // before the first run: at layer 10 both toolkit and console are configured before either
    // runs. "splash hidden" is written when the hiding has ended, so its place before "launch"
    // shows that the launch waits for it.
    const Steps expected = {
        "show splash",
        "configure console 1000", // the console catches the log from the very start
        "run console 1000",
        "configure Pelora 20",
        "configure vibrations 20",
        "run Pelora 20",
        "run vibrations 20",
        "configure toolkit 10",
        "configure console 10", // then asks whether this run may have a console at all
        "run toolkit 10",
        "run console 10",
        "run action 10",
        "initialise",
        "splash hidden",
        "launch",
    };
    // Compares the whole list, so an extra, missing or repeated step fails as well as a swapped
    // one.
    EXPECT_EQ(recorder.steps, expected);
}

TEST_F(GameStartTest, TheBootstrapComposesTheHostWhenTheStartSceneWakesAndThenRemovesItself) {
    int composed = 0;
    Start([this, &composed](stowly::Bootstrap& bootstrap) {
        ++composed;
        bootstrap.Compose(recorder);
        vantor::Run(recorder);
    });
    EXPECT_EQ(composed, 0); // the start scene wakes at the next frame
    Run(0.1);
    // Exactly one, over several frames: the starter ran when the scene woke and was not called
    // again.
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(quillora::SceneSearch::FindFirstActive<stowly::Bootstrap>(), nullptr);
}

TEST_F(GameStartTest, TheRemoteConfigurationInTheDataFolderReachesTheTuningSettings) {
    std::filesystem::create_directories(data / "pelora");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game starts. The folder has to be made first, as a file stream creates none.
    std::ofstream(data / "pelora" / "remote-config.json") << R"({"_showRateAppAfterLevel": 9, "_enableBanner": false})";
    Start();
    const std::shared_ptr<stowly::GameSettings> settings = stowly::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ShowRateAppAfterLevel(), 4); // the asset's value until the host's layer 10 ran
    Run(0.2);
    // The asset holds 4 and the file 9, so only the remote file can account for this value.
    EXPECT_EQ(settings->ShowRateAppAfterLevel(), 9);
    EXPECT_FALSE(settings->EnableBanner());
}

TEST_F(GameStartTest, TheStartSceneHoldsTheInterfaceCameraAndTheSoundManagerWithItsSources) {
    Start();
    Run(0.1);
    quillora::UICamera* uiCamera = quillora::UICamera::Instance();
    // Fatal, as are the other null checks here, because the lines below dereference the pointer.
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
    Start();
    // Each `Run` adds to the last, so the checks fall at about 1.15, 1.35 and 1.95 seconds: splash
    // fully shown, fading, gone. A change to the splash's timing has to be matched here.
    Run(1.15);
    quillora::QuillAppSplash* splash = quillora::SceneSearch::FindFirstActive<quillora::QuillAppSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(quillora::UICamera::Instance()->Camera()->ClearFlags(), engine::CameraClearFlags::SolidColor);
    // The game manager's start loads the city (or the saved level) behind the splash, so the splash never waits.
    EXPECT_NE(engine::Scenes::Find(FirstSceneName), nullptr);
    Run(0.2);
    EXPECT_NE(quillora::SceneSearch::FindFirstActive<quillora::QuillAppSplash>(), nullptr); // fading
    EXPECT_EQ(quillora::UICamera::Instance()->Camera()->ClearFlags(), engine::CameraClearFlags::Depth);
    Run(0.6);
    EXPECT_EQ(quillora::SceneSearch::FindFirstActive<quillora::QuillAppSplash>(), nullptr);
}

TEST_F(GameStartTest, TheSplashIsTheStartScenesDrawnLogoNotTheProductName) {
    Start();
    Run(0.1);
    // The search returns the base type. The cast gives null both when there is no splash and when
    // it is of another kind, so one check covers the two cases.
    auto* splash =
        dynamic_cast<quillora::DefaultAppSplash*>(quillora::SceneSearch::FindFirstActive<quillora::QuillAppSplash>());
    ASSERT_NE(splash, nullptr);
    // Asks for the same path and pixel height again, so the test relies on `Load` giving equal
    // results for equal arguments.
    EXPECT_EQ(splash->Sprite(),
              engine::SpriteLibrary::Load("sprites/logo/nookwise-splash.svg", stowly::Bootstrap::SplashPixelHeight));
}

TEST_F(GameStartTest, ACleanStartLogsNoErrorAndOpensTheCityAfterTheSplash) {
    Steps errors;
    // Subscribed before `Start`, so that errors logged during the start are collected too. The
    // list only feeds the failure message below; the verdict comes from `ErrorCount`.
    engine::Log::MessageLogged().SubscribeFor(engine::ApplicationLifetime(), [&errors](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Error) {
            errors.push_back(entry.message);
        }
    });
    Start();
    // The same span as in the test of the host's steps, long enough to get past the splash and the
    // launch.
    Run(2.5);
    EXPECT_NE(engine::Scenes::Find(FirstSceneName), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0u) << fmt::format("{}", fmt::join(errors, "\n"));
}

} // namespace
} // namespace nookwise
