/*
 * Moves a group's volume and cutoff along their ramps and picks which volume counts now.
 * AudioMixerSnapshot::TransitionTo fills the ramps in, and Advance writes their present values to
 * the fields that Volume and LowpassCutoff read.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/audio/Decibels.h"

namespace engine {
namespace {

float Progress(double elapsed, double duration) {
    // A zero duration counts as finished, which also avoids 0/0 when a snapshot is applied at
    // once.
    return duration <= 0.0 ? 1.0f : static_cast<float>(std::min(elapsed / duration, 1.0));
}

} // namespace

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent, std::string path)
    : _mixer(&mixer), _parent(parent), _path(std::move(path)) {
    const std::size_t slash = _path.rfind('/');
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

float AudioMixerGroup::Volume() const {
    return _parameterVolume ? *_parameterVolume : Decibels::FromGain(_snapshotGain);
}

void AudioMixerGroup::Advance(double seconds) {
    if (_gainRamp.running) {
        _gainRamp.elapsed += seconds;
        const float t = Progress(_gainRamp.elapsed, _gainRamp.duration);
        _snapshotGain = _gainRamp.from + (_gainRamp.to - _gainRamp.from) * t;
        _gainRamp.running = t < 1.0f;
    }
    if (_cutoffRamp.running) {
        _cutoffRamp.elapsed += seconds;
        const float t = Progress(_cutoffRamp.elapsed, _cutoffRamp.duration);
        // The ramp holds log2 of Hz, so halfway from 500 to 2000 Hz gives 1000 Hz, not 1250.
        _cutoff = std::exp2(_cutoffRamp.from + (_cutoffRamp.to - _cutoffRamp.from) * t);
        _cutoffRamp.running = t < 1.0f;
    }
}

} // namespace engine
