// A sound manager as the game sets it up: the real "AudioMixer" asset and five sources on children of its object,
// each routed to its group, built from a template. Tone clips made here are easy to tell apart in a recording.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/audio/SoundManager.h"

namespace quillora::testing_audio {

inline constexpr double Frame = 1.0 / 60.0;
inline constexpr float MusicHz = 300.0f;
inline constexpr float OtherMusicHz = 1200.0f;
inline constexpr float EffectHz = 2400.0f;

inline constexpr const char* SoundManagerTemplate = R"({
    "name": "SoundManager",
    "components": [{
        "type": "SoundManager",
        "_musicSource1": "Music1:AudioSource", "_musicSource2": "Music2:AudioSource",
        "_sfxSource": "Sfx:AudioSource", "_duckBgmSource": "DuckBgm:AudioSource",
        "_duckAllSource": "DuckAll:AudioSource", "_limitedSfxs": ["free"]
    }],
    "children": [
        {"name": "Music1", "components": [{"type": "AudioSource", "outputGroup": "Music1", "playOnAwake": false}]},
        {"name": "Music2", "components": [{"type": "AudioSource", "outputGroup": "Music2", "playOnAwake": false}]},
        {"name": "Sfx", "components": [{"type": "AudioSource", "outputGroup": "SFX/Effects", "playOnAwake": false}]},
        {"name": "DuckBgm", "components": [{"type": "AudioSource", "outputGroup": "SFX/FadeBgm", "playOnAwake": false}]},
        {"name": "DuckAll", "components": [{"type": "AudioSource", "outputGroup": "SFX/FadeAll", "playOnAwake": false}]}
    ]
})";

/// Points the asset root at the game's own assets and registers the types that the template names.
inline void UseGameAssets() {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "the test runner sets NOOKWISE_SOURCE_DIR";
    ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
    engine::Log::SetMainThread();
    engine::Log::SetEchoToStandardError(false);
    engine::Types::Register<engine::AudioSource>("AudioSource");
    engine::Types::Register<SoundManager>("SoundManager");
    engine::Scenes::SetActive(engine::Scenes::Create("Main"));
}

inline SoundManager& BuildSoundManager(const char* text = SoundManagerTemplate) {
    const auto file = engine::ContentFile::Parse("templates/SoundManager.json", text);
    engine::SceneObject& object = engine::SceneBuilder::BuildTemplate(file, nullptr);
    return *object.GetComponent<SoundManager>();
}

inline engine::AudioSource& SourceOf(SoundManager& manager, const char* child) {
    return *manager.GetSceneObject().Find(child)->GetComponent<engine::AudioSource>();
}

/// A sine of `hz` at `amplitude` lasting `seconds`.
inline std::shared_ptr<engine::AudioClip> Tone(std::string name, float hz, float amplitude, double seconds) {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * engine::AudioSampleRate));
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / engine::AudioSampleRate;
        samples[i] = amplitude * static_cast<float>(std::sin(phase));
    }
    return std::make_shared<engine::AudioClip>(std::move(name), 1, std::move(samples));
}

inline void RunFrames(double seconds) {
    const auto frames = static_cast<int>(std::llround(seconds / Frame));
    for (int i = 0; i < frames; ++i) {
        engine::FrameLoop::RunFrame(Frame, false);
    }
}

/// The master output over the next `seconds` of frames, interleaved stereo, read back from the engine's recorder.
inline std::vector<float> Record(double seconds) {
    const std::string path = ::testing::TempDir() + "/" + std::to_string(::getpid()) + "-mix.wav";
    EXPECT_TRUE(engine::AudioEngine::Instance().StartRecording(path));
    RunFrames(seconds);
    EXPECT_TRUE(engine::AudioEngine::Instance().StopRecording());
    const auto clip = engine::WavFile::Load(path, "mix");
    std::remove(path.c_str());
    return clip->Samples();
}

/// The amplitude of the `hz` component of the left channel over [from, to) seconds into a capture.
inline float ToneLevel(const std::vector<float>& stereo, double from, double to, float hz) {
    const auto first = static_cast<std::size_t>(std::llround(from * engine::AudioSampleRate));
    const auto last = static_cast<std::size_t>(std::llround(to * engine::AudioSampleRate));
    double sine = 0.0;
    double cosine = 0.0;
    for (std::size_t frame = first; frame < last; ++frame) {
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(frame) / engine::AudioSampleRate;
        const double sample = stereo.at(2 * frame);
        sine += sample * std::sin(phase);
        cosine += sample * std::cos(phase);
    }
    return static_cast<float>(2.0 * std::hypot(sine, cosine) / static_cast<double>(last - first));
}

} // namespace quillora::testing_audio
