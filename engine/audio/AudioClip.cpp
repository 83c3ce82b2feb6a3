/*
 * Checks, converts and reads a clip's samples, which sit in one of two vectors: `_samples` for
 * floats or `_narrow` for 16-bit values. The constructor used sets `_sixteenBits`, by which
 * `Samples`, `Sample` and `Frames` pick the vector to read. `SixteenBitScale` serves both
 * directions, so narrowed samples read back at nearly the same level.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Errors.h"

namespace engine {

namespace {

constexpr float SixteenBitScale = 32767.0f;

void CheckShape(int channels, std::size_t count) {
    if (channels != 1 && channels != 2) {
        throw ArgumentOutOfRangeError("An audio clip has 1 or 2 channels.");
    }
    // The channel check has to come first, as 0 channels would divide by zero here. Five stereo
    // samples throw; an empty clip passes and has 0 frames.
    if (count % static_cast<std::size_t>(channels) != 0) {
        throw ArgumentOutOfRangeError("An audio clip's samples must fill whole frames.");
    }
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _samples(std::move(samples)) {
    CheckShape(channels, _samples.size());
}

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _narrow(std::move(samples)), _sixteenBits(true) {
    CheckShape(channels, _narrow.size());
}

std::vector<std::int16_t> AudioClip::ToSixteenBits(std::span<const float> samples) {
    std::vector<std::int16_t> narrow(samples.size());
    std::ranges::transform(samples, narrow.begin(), [](float sample) {
        // The clamp keeps the product within 16 bits: 1.5 becomes 32767, while 0.5 gives 16383.5
        // and is cut to 16383.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * SixteenBitScale);
    });
    return narrow;
}

std::vector<float> AudioClip::Samples() const {
    if (!_sixteenBits) {
        return _samples;
    }
    std::vector<float> wide(_narrow.size());
    std::ranges::transform(_narrow, wide.begin(), [](std::int16_t sample) { return sample / SixteenBitScale; });
    return wide;
}

float AudioClip::Sample(std::int64_t frame, int channel) const {
    if (frame < 0 || frame >= Frames()) {
        return 0.0f;
    }
    // A mono clip answers for channel 1 with its only channel. In stereo, channel 1 of frame 3 is
    // at index 3 * 2 + 1 = 7.
    const int used = std::min(channel, _channels - 1);
    const auto index = static_cast<std::size_t>(frame * _channels + used);
    return _sixteenBits ? _narrow[index] / SixteenBitScale : _samples[index];
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (const float sample : _samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    int narrowPeak = 0;
    for (const std::int16_t sample : _narrow) {
        // Widened to int first, since the absolute value of -32768 doesn't fit 16 bits.
        narrowPeak = std::max(narrowPeak, std::abs(static_cast<int>(sample)));
    }
    return std::max(peak, narrowPeak / SixteenBitScale);
}

} // namespace engine
