#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _samples(std::move(samples)) {
    if (channels != 1 && channels != 2) {
        throw ArgumentOutOfRangeError("An audio clip has 1 or 2 channels.");
    }
    if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw ArgumentOutOfRangeError("An audio clip's samples must fill whole frames.");
    }
}

float AudioClip::Sample(std::int64_t frame, int channel) const {
    if (frame < 0 || frame >= Frames()) {
        return 0.0f;
    }
    const int used = std::min(channel, _channels - 1);
    return _samples[static_cast<std::size_t>(frame * _channels + used)];
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (const float sample : _samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

} // namespace engine
