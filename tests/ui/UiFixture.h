/*
 * Gives a test a frame-driven clock and a captured log from the start, and lets it add a host with
 * fake services or the SDK when it needs them. `AttachHost` and `StartSdk` are separate calls, so
 * a test pays only for what it uses. `TearDown` undoes the log subscription, stops the SDK and
 * removes the folder `StartSdk` made. The fakes are members, so a test can change them or read
 * them back while the container holds them too.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "pelora/Pelora.h"
#include "toolkit/audio/IAudioService.h"
#include "toolkit/input/IUserInputService.h"

namespace quillora::testing {

// Input that keeps its switch in a public field, where a test can see whether the code under test
// turned it off. Both controllers are null, so code that needs touches or the back button can't be
// tested with it.
class FakeInput final : public IUserInputService {
public:
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    ITouchesController* TouchesController() const override { return nullptr; }
    IBackButtonController* BackButtonController() const override { return nullptr; }
    bool enabled = true;
};

// Only the music switch is remembered. Effects read as not muted even after `SetMuteSfx(true)`,
// and play requests leave no trace.
class FakeAudio final : public IAudioService {
public:
    bool MuteMusic() const override { return muteMusic; }
    void SetMuteMusic(bool mute) override { muteMusic = mute; }
    bool MuteSfx() const override { return false; }
    void SetMuteSfx(bool) override {}
    void PlayMusic(std::shared_ptr<engine::AudioClip>) override {}
    void PlayMusic(const std::string&) override {}
    void PlaySfx(std::shared_ptr<engine::AudioClip>) override {}
    void StopMusic() override {}
    bool muteMusic = false;
};

/// Frames on a clock of their own, an attached host with fake input and audio services, and the log captured.
class UiTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        // Real time follows the engine's unscaled time, so it stands still between frames.
        engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
        // The subscription is tied to the application's lifetime, which outlasts the fixture, so
        // the token has to be kept. Without the `Unsubscribe` in `TearDown` the handler would go
        // on using a destroyed `this`.
        _logToken = engine::Log::MessageLogged().SubscribeFor(
            engine::ApplicationLifetime(), [this](const engine::LogEntry& entry) { logged.push_back(entry.message); });
    }
    void TearDown() override {
        engine::Log::MessageLogged().Unsubscribe(_logToken);
        pelora::Pelora::Stop();
        // `folder` is set only by `StartSdk`; when empty there is nothing to remove. The SDK is
        // stopped first, so its folder isn't deleted while it runs.
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }

    /// Attaches a host whose container holds the fakes.
    void AttachHost() {
        vantor::AppHost::CreateDefault()->Build()->RunAsync({});
        // Taken from the static accessor, as no pointer to the new host is kept here. The fakes
        // are bound after the host runs, so a test should resolve them only once this method has
        // returned.
        vantor::ioc::IServiceContainer& container = vantor::AppHost::ServiceContainer();
        vantor::ioc::CreateService(container, input).BindTo<IUserInputService>().AsSingleton();
        vantor::ioc::CreateService(container, audio).BindTo<IAudioService>().AsSingleton();
    }

    /// Starts the SDK stand-in on a fresh folder with these settings and texts.
    void StartSdk(const std::string& settings, const std::string& texts = "") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the path, as in "ui-Suite-Case", so different tests don't share
        // files. Leftovers of an earlier run are removed next.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("ui-") + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "pelora");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before `Start` is called.
        std::ofstream(folder / "pelora" / "settings.json") << settings;
        std::ofstream(folder / "texts.csv") << texts;
        pelora::PeloraConfiguration configuration;
        configuration.dataFolder = folder;
        configuration.textsFile = folder / "texts.csv";
        pelora::Pelora::Start(configuration);
    }

    static void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30 frames.
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5); ++frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    // Matches part of a line, at whatever level it was logged.
    bool Logged(const std::string& text) const {
        for (const std::string& line : logged) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::vector<std::string> logged;
    std::filesystem::path folder;

private:
    engine::SubscriptionToken _logToken;
};

} // namespace quillora::testing
