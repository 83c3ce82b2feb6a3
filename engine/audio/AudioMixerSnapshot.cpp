/*
 * Starts a snapshot's transition by overwriting the ramps of the groups it names; the groups then
 * move themselves.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/Decibels.h"

namespace engine {

void AudioMixerSnapshot::TransitionTo(float seconds) {
    // With 0.0f as the first argument, std::max also turns NaN into 0.
    const double duration = std::max(0.0f, seconds);
    for (const Setting& setting : _settings) {
        AudioMixerGroup& group = *setting.group;
        if (setting.volume) {
            group._gainRamp = {group._snapshotGain, Decibels::ToGain(*setting.volume), 0.0, duration, true};
        }
        if (setting.lowpass) {
            group._cutoffRamp = {std::log2(group._cutoff), std::log2(*setting.lowpass), 0.0, duration, true};
        }
        if (duration == 0.0) {
            // Finishes the zero-length ramps now, so the new values can be read as soon as this
            // returns.
            group.Advance(0.0);
        }
    }
}

} // namespace engine
