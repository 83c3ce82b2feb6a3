#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// The one rate at which the engine renders, mixes and plays, in frames per second.
inline constexpr int AudioSampleRate = 48000;

/// A sound held in memory: 32-bit float samples at `AudioSampleRate`, mono or stereo (interleaved left, right).
/// Clips are shared by identity (`shared_ptr`) between the library that made them and the players that play them;
/// their samples never change after creation, so a player may read them at any time.
class AudioClip final : public Object {
public:
    /// Takes `samples` (interleaved when `channels` is 2). Throws `ArgumentOutOfRangeError` for another channel
    /// count or a sample count that is no whole number of frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    /// The name it was loaded under (a recipe's or file's name without folder or extension).
    const std::string& Name() const { return _name; }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return _channels; }
    /// Sample frames (one sample per channel each).
    std::int64_t Frames() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    /// Length in seconds.
    double Length() const { return static_cast<double>(Frames()) / AudioSampleRate; }
    std::span<const float> Samples() const { return _samples; }

    /// The sample of `channel` (clamped to the clip's channels) at `frame`; 0 outside the clip.
    float Sample(std::int64_t frame, int channel) const;

    /// The largest absolute sample.
    float Peak() const;

private:
    std::string _name;
    int _channels;
    std::vector<float> _samples;
};

} // namespace engine
