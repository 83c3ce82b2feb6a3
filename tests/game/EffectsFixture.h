/*
 * Prepares a googletest fixture that runs effect code on the real engine without a device: it
 * registers the component types, starts an application host whose haptics only record, opens an
 * active scene and keeps warnings for the test to inspect. Tests build object trees from JSON
 * text, move time on by whole frames, then read the recorder, the log list or the scene. The real
 * clock is process-wide and runs on from one test to the next, whereas the host, recorder and log
 * list belong to one test.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/types/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "game/effects/Confetti.h"
#include "game/feedbacks/FXManager.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/pools/VfxFactory.h"
#include "game/pools/VfxTyped.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/haptics/IHapticService.h"
#include "toolkit/vfx/Vfx.h"
#include "ui/UiTypes.h"

namespace stowly::testing {

/// Haptics that remember what they were asked to play, with or without emphasis support.
class RecordingHaptics final : public quillora::IHapticService {
public:
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    bool IsSupported() const override { return true; }
    void DoFeedback(quillora::HapticFeedbackType type) override { played.push_back(type); }
    void DoMultipleFeedback(const quillora::HapticMultipleFeedbackOptions&) override {}
    void StopMultipleFeedback(std::string_view) override {}
    bool IsEmphasisSupported() const override { return emphasis; }
    void DoCustomFeedback(const quillora::HapticEmphasisOptions&, quillora::HapticFeedbackType) override {}
    void StartContinuousFeedback(const quillora::HapticEmphasisContinuousOptions& options) override {
        clips.push_back(options);
    }
    void UpdateContinuousFeedback(const quillora::HapticEmphasisContinuousOptions&) override {}
    void StopContinuousFeedback() override {}

    // Public so that a test can switch emphasis support on before exercising the code that asks
    // for it.
    bool emphasis = false;
    std::vector<quillora::HapticFeedbackType> played;
    std::vector<quillora::HapticEmphasisContinuousOptions> clips;
};

/// A scene on the game's assets, the types that effect content names, a host whose container holds recording
/// haptics, and frames of 1/60 s on scaled and real time alike.
class EffectsTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void SetUp() override {
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A fatal assertion in SetUp makes googletest skip the test body. It also keeps the null
        // pointer away from the std::string built below, which would be undefined behaviour.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        // A function-local static is initialised once per process, so the registrations run for
        // the first test and later SetUp calls skip them.
        static const bool registered = [] {
            engine::RegisterCanvasTypes();
            quillora::ui::RegisterUiTypes();
            engine::Types::Register<engine::AudioSource>("AudioSource");
            engine::Types::Register<engine::ParticleSystem>("ParticleSystem");
            engine::Types::Register<quillora::SoundManager>("SoundManager");
            engine::Types::Register<quillora::Vfx>("Vfx");
            engine::Types::Register<FXManager>("FXManager");
            engine::Types::Register<TypedFactoryProduct>("TypedFactoryProduct");
            engine::Types::Register<VfxTyped>("VfxTyped");
            engine::Types::Register<VfxFactory>("VfxFactory");
            engine::Types::Register<Confetti>("Confetti");
            return true;
        }();
        (void)registered;
        engine::Time::SetTimeScale(1.0f);
        // The unary plus turns the captureless lambda into a plain function pointer. It reaches no
        // fixture instance, so the clock stays usable after this test object is gone.
        engine::Time::SetRealClock(+[] { return RealSeconds(); });
        host = vantor::AppHost::CreateDefault()->Build();
        // The binding goes in after the container is built and before the host runs, so the host
        // starts with the recorder. The test keeps its own shared pointer to read the results.
        vantor::ioc::CreateService(host->ServiceContainer(), haptics).BindTo<quillora::IHapticService>().AsSingleton();
        host->RunAsync({});
        scene = &engine::Scenes::Create("Effects");
        engine::Scenes::SetActive(*scene);
        // Subscribed last, so messages logged by the steps above don't end up in the list that
        // tests check.
        engine::Log::MessageLogged().SubscribeFor(_logLifetime, [this](const engine::LogEntry& entry) {
            // The comparison relies on the levels being declared in rising severity.
            if (entry.level >= engine::LogLevel::Warning) {
                logged.push_back(entry.message);
            }
        });
    }

    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The real clock moves before the frame runs, so code reading it inside the frame sees
            // the same step of 1/60 s that the frame is given.
            RealSeconds() += FrameSeconds;
            engine::FrameLoop::RunFrame(FrameSeconds, false);
        }
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 15 frames and 0.02 s
    // gives 1 (1.2 + 0.5, cut to 1). Anything under half a frame, such as 0.008 s, runs none.
    static void Seconds(double seconds) { Frame(static_cast<int>(seconds / FrameSeconds + 0.5)); }
    static double& RealSeconds() {
        static double seconds = 0.0;
        return seconds;
    }

    /// Builds one object tree from template text (references relative to its root).
    static engine::SceneObject& Build(const std::string& text, engine::SceneObject* parent = nullptr) {
        return engine::SceneBuilder::BuildTemplate(engine::ContentFile::Parse("templates/Test.json", text), parent);
    }

    /// The game's sound manager with its five sources.
    static quillora::SoundManager& BuildSoundManager() {
        // The star applies to the pointer that GetComponent returns at the end of the chain, so
        // both component types must be registered first, which SetUp does. The sources have
        // playOnAwake off, leaving playback to the manager.
        return *Build(R"({
            "name": "SoundManager",
            "components": [{"type": "SoundManager",
                "_musicSource1": "Music1:AudioSource", "_musicSource2": "Music2:AudioSource",
                "_sfxSource": "Sfx:AudioSource", "_duckBgmSource": "DuckBgm:AudioSource",
                "_duckAllSource": "DuckAll:AudioSource"}],
            "children": [
                {"name": "Music1", "components": [{"type": "AudioSource", "outputGroup": "Music1", "playOnAwake": false}]},
                {"name": "Music2", "components": [{"type": "AudioSource", "outputGroup": "Music2", "playOnAwake": false}]},
                {"name": "Sfx", "components": [{"type": "AudioSource", "outputGroup": "SFX/Effects", "playOnAwake": false}]},
                {"name": "DuckBgm", "components": [{"type": "AudioSource", "outputGroup": "SFX/FadeBgm", "playOnAwake": false}]},
                {"name": "DuckAll", "components": [{"type": "AudioSource", "outputGroup": "SFX/FadeAll", "playOnAwake": false}]}
            ]})")
                    .GetComponent<quillora::SoundManager>();
    }

    std::shared_ptr<vantor::IAppHost> host;
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    engine::Scene* scene = nullptr;
    std::vector<std::string> logged;

private:
    // Declared last and therefore destroyed first, while the list that the log callback writes to
    // still exists.
    engine::Lifetime _logLifetime;
};

} // namespace stowly::testing
