/*
 * Sets up a running app host, a scene with a canvas and a clock that moves only with the frames a
 * test runs, so that controls can be tested without a window or waiting. `SetUp` binds the
 * recorders into the host's container, and tests read back from them what the controls asked for.
 * `Frame` drives everything: it moves the real clock and then runs one engine frame, and `Seconds`
 * and `PressBackKey` are built on it. Log entries from warnings upwards are collected for
 * `LoggedContaining`. A derived fixture with its own `SetUp` has to call this one first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "toolkit/audio/IAudioService.h"
#include "toolkit/haptics/IHapticService.h"
#include "toolkit/input/UserInputService.h"
#include "ui/UiTypes.h"

namespace quillora::ui::testing {

/// Haptics that remember what they were asked to play.
class RecordingHaptics final : public IHapticService {
public:
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    bool IsSupported() const override { return true; }
    // Recorded whatever `enabled` says, so a test can tell whether the caller itself respected the
    // switch.
    void DoFeedback(HapticFeedbackType type) override { played.push_back(type); }
    void DoMultipleFeedback(const HapticMultipleFeedbackOptions&) override {}
    void StopMultipleFeedback(std::string_view) override {}
    bool IsEmphasisSupported() const override { return false; }
    // Recorded as its fallback type, in line with `IsEmphasisSupported` returning false. The
    // multiple and continuous kinds leave no trace in `played`.
    void DoCustomFeedback(const HapticEmphasisOptions&, HapticFeedbackType fallback) override { DoFeedback(fallback); }
    void StartContinuousFeedback(const HapticEmphasisContinuousOptions&) override {}
    void UpdateContinuousFeedback(const HapticEmphasisContinuousOptions&) override {}
    void StopContinuousFeedback() override {}

    bool enabled = true;
    std::vector<HapticFeedbackType> played;
};

/// Sound that counts the effects it was asked to play.
class RecordingAudio final : public IAudioService {
public:
    bool MuteMusic() const override { return false; }
    void SetMuteMusic(bool) override {}
    bool MuteSfx() const override { return false; }
    void SetMuteSfx(bool) override {}
    void PlayMusic(std::shared_ptr<engine::AudioClip>) override {}
    void PlayMusic(const std::string&) override {}
    // The clip isn't looked at, so a request with a null clip counts as well.
    void PlaySfx(std::shared_ptr<engine::AudioClip>) override { ++effects; }
    void StopMusic() override {}

    int effects = 0;
};

/// A 1080 x 1920 screen with an event system, a running host whose container holds recording haptics and sound and
/// the default user-input service (the back key is the escape key), and a canvas to put controls on.
class UiFixture : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void SetUp() override {
        // `SetUp` runs for each test, but a function-local static is initialised once per process,
        // so the types are registered a single time.
        static const bool registered = [] {
            engine::RegisterCanvasTypes();
            RegisterUiTypes();
            return true;
        }();
        (void)registered;
        engine::InputDevices::Reset();
        engine::InputSystem::Install();
        engine::Screen::SetSize(1080, 1920);
        engine::Time::SetTimeScale(1.0f);
        // Real time is read from the fixture's own counter, so durations measured on it don't
        // depend on how fast the machine is. The plus sign turns the lambda into a plain function
        // pointer.
        engine::Time::SetRealClock(+[] { return RealSeconds(); });
        host = vantor::AppHost::CreateDefault()->Build();
        auto& container = host->ServiceContainer();
        // The container shares ownership of the recorder with the fixture, so a test looks at the
        // very object the controls call. The bindings are in place before the host runs and before
        // a control is created.
        vantor::ioc::CreateService(container, haptics).BindTo<IHapticService>().AsSingleton();
        vantor::ioc::CreateService(container, audio).BindTo<IAudioService>().AsSingleton();
        UserInputService::TryConfigureDefaultService(host);
        UserInputService::TryRunDefaultService(host, {});
        host->RunAsync({});
        scene = &engine::Scenes::Create("UiTest");
        engine::Scenes::SetActive(*scene);
        scene->CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        canvasObject = &scene->CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::Log::MessageLogged().SubscribeFor(_logLifetime, [this](const engine::LogEntry& entry) {
            // Entries below a warning are dropped, so `LoggedContaining` can't be used to look for
            // information messages.
            if (entry.level >= engine::LogLevel::Warning) {
                logged.push_back(entry.message);
            }
        });
        // One frame runs before the test body, so the event system and the canvas are already past
        // their first frame when controls are added.
        Frame();
    }

    /// Frames of 1/60 s; real time follows them, as in the driver.
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame runs, so code inside the frame already sees the new
            // real time.
            RealSeconds() += FrameSeconds;
            engine::FrameLoop::RunFrame(FrameSeconds, false);
        }
    }
    static double& RealSeconds() {
        // Shared by the tests of a process and not reset in `SetUp`, so real time keeps growing
        // from one test to the next. Compare differences, not absolute values.
        static double seconds = 0.0;
        return seconds;
    }
    // Rounds to the nearest whole frame: 0.15 s gives 9 frames. Without the 0.5, a quotient a hair
    // under 9 would be cut to 8.
    static void Seconds(double seconds) { Frame(static_cast<int>(seconds / FrameSeconds + 0.5)); }

    static engine::RectTransform& AddRect(engine::SceneObject& parent, std::string name, engine::Vector2 center,
                                          engine::Vector2 size) {
        engine::SceneObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Callers on the canvas pass {540, 960} as the centre, half of the 1080 x 1920 screen each
        // way.
        rect.SetLayout({0, 0}, {0, 0}, center, size);
        return rect;
    }

    // The key is held for one frame and released for another, so the press and the release fall
    // into different frames and a second call starts with the key up.
    static void PressBackKey() {
        engine::InputDevices::InjectKey("escape", true);
        Frame();
        engine::InputDevices::InjectKey("escape", false);
        Frame();
    }

    bool LoggedContaining(const std::string& part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<vantor::IAppHost> host;
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    // The scene and the canvas object are plain pointers to what the engine created; the fixture
    // doesn't delete them. They are null until `SetUp` has run.
    engine::Scene* scene = nullptr;
    engine::SceneObject* canvasObject = nullptr;
    std::vector<std::string> logged;

private:
    // Declared last and therefore destroyed first, before `logged`, which the log handler writes
    // to.
    engine::Lifetime _logLifetime;
};

} // namespace quillora::ui::testing
