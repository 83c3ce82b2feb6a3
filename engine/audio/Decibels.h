#pragma once

#include <cmath>

namespace engine {

/// Conversions between mixer decibels and linear amplitude. The mixer treats -80 dB and below as silence, so that a
/// volume slider at its bottom mutes for real instead of leaving a faint sound.
struct Decibels {
    /// The level that means silence; volumes are clamped to [Silent, Maximum].
    static constexpr float Silent = -80.0f;
    /// The loudest a group may be set to.
    static constexpr float Maximum = 20.0f;

    /// Amplitude factor of `decibels`; exactly 0 at or below `Silent`.
    static float ToGain(float decibels) {
        if (!(decibels > Silent)) {
            return 0.0f;
        }
        return std::pow(10.0f, decibels / 20.0f);
    }

    /// Decibels of an amplitude factor; `Silent` for 0 and for anything quieter than it.
    static float FromGain(float gain) {
        const float silentGain = std::pow(10.0f, Silent / 20.0f);
        if (!(gain > silentGain)) {
            return Silent;
        }
        return 20.0f * std::log10(gain);
    }
};

} // namespace engine
