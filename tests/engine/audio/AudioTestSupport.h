// Helpers for the audio tests: constant clips, whose level is easy to read after mixing, and captures of the
// master output through the recorder.
#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/WavFile.h"

namespace engine::testing_audio {

inline constexpr double FrameSeconds = 1.0 / 60.0;

inline std::shared_ptr<AudioClip> ConstantClip(float value, double seconds, std::string name = "constant") {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * AudioSampleRate));
    return std::make_shared<AudioClip>(std::move(name), 1, std::vector<float>(frames, value));
}

inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/" + std::to_string(::getpid()) + "-" + name;
}

/// Advances the engine by `seconds` in frames of 1/60 s.
inline void RunFor(double seconds) {
    const auto frames = static_cast<int>(std::llround(seconds / FrameSeconds));
    for (int i = 0; i < frames; ++i) {
        AudioEngine::Instance().Advance(FrameSeconds);
    }
}

/// The master output over the next `seconds`, interleaved stereo, read back from a recording.
inline std::vector<float> Record(double seconds) {
    const std::string path = TempPath("capture.wav");
    EXPECT_TRUE(AudioEngine::Instance().StartRecording(path));
    RunFor(seconds);
    EXPECT_TRUE(AudioEngine::Instance().StopRecording());
    const auto clip = WavFile::Load(path, "capture");
    return clip->Samples();
}

/// The left channel's mean level over the 10 ms that end at `seconds` into a capture.
inline float LevelAt(const std::vector<float>& stereo, double seconds) {
    constexpr int window = AudioSampleRate / 100;
    const auto end = static_cast<std::size_t>(std::llround(seconds * AudioSampleRate));
    double sum = 0.0;
    for (std::size_t frame = end - window; frame < end; ++frame) {
        sum += std::fabs(stereo.at(2 * frame));
    }
    return static_cast<float>(sum / window);
}

inline std::string SoundsFolder() {
    const char* root = std::getenv("NOOKWISE_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/assets/sounds";
}

} // namespace engine::testing_audio
