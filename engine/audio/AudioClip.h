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

/// A sound held in memory at `AudioSampleRate`, mono or stereo (interleaved left, right): 32-bit float samples, or
/// 16-bit ones for long music, which would otherwise take tens of megabytes (a 16-bit sample `s` reads as
/// `s / 32767`). Clips are shared by identity (`shared_ptr`) between the library that made them and the players
/// that play them; their samples never change after creation, so a player may read them at any time.
class AudioClip final : public Object {
public:
    /// Takes `samples` (interleaved when `channels` is 2). Throws `ArgumentOutOfRangeError` for another channel
    /// count or a sample count that is no whole number of frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// The same with 16-bit samples (see `ToSixteenBits`).
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);

    /// 16-bit samples for float ones in [-1, 1], rounded towards zero so that no sample grows louder.
    static std::vector<std::int16_t> ToSixteenBits(std::span<const float> samples);

    /// The name it was loaded under (a recipe's or file's name without folder or extension).
    const std::string& Name() const { return _name; }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return _channels; }
    /// Sample frames (one sample per channel each).
    std::int64_t Frames() const {
        return static_cast<std::int64_t>(_sixteenBits ? _narrow.size() : _samples.size()) / _channels;
    }
    /// Length in seconds.
    double Length() const { return static_cast<double>(Frames()) / AudioSampleRate; }
    /// A copy of every sample as a float.
    std::vector<float> Samples() const;
    /// True when the samples are held in 16 bits.
    bool IsSixteenBits() const { return _sixteenBits; }

    /// The sample of `channel` (clamped to the clip's channels) at `frame`; 0 outside the clip.
    float Sample(std::int64_t frame, int channel) const;

    /// The largest absolute sample.
    float Peak() const;

private:
    std::string _name;
    int _channels;
    std::vector<float> _samples;
    std::vector<std::int16_t> _narrow;
    bool _sixteenBits = false;
};

} // namespace engine
