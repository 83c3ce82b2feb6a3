/*
 * Runs a circular delay line over one channel, feeding part of each delayed sample back in, and
 * estimates how long the repeats stay audible. The line starts out silent on each call, so a sound
 * has to be processed whole.
 */
#include "engine/audio/EchoEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double InaudibleLevel = 0.001; // -60 dB
constexpr double LongestTail = 4.0;

} // namespace

void EchoEffect::Process(const EchoSettings& settings, std::span<float> samples, int stride) {
    if (settings.mix <= 0.0f) {
        return;
    }
    const auto delay = std::max<std::size_t>(1, static_cast<std::size_t>(settings.delay * AudioSampleRate));
    std::vector<float> line(delay, 0.0f);
    std::size_t at = 0;
    for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(stride)) {
        const float delayed = line[at];
        // The line must take the dry sample before the next statement mixes the echo into it.
        line[at] = samples[i] + delayed * settings.feedback;
        samples[i] += delayed * settings.mix;
        at = (at + 1) % delay;
    }
}

double EchoEffect::Tail(const EchoSettings& settings) {
    if (settings.mix <= 0.0f) {
        return 0.0;
    }
    // With feedback 0.5 this gives 10 repeats, so a delay of 0.3 s has a tail of 3.3 s.
    const double repeats =
        settings.feedback > 0.0f ? std::ceil(std::log(InaudibleLevel) / std::log(settings.feedback)) : 1.0;
    return std::min(LongestTail, settings.delay * (repeats + 1.0));
}

} // namespace engine
