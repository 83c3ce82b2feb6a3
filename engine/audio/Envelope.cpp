/*
 * Computes a note's loudness at a given time without keeping any running state, so times can be
 * asked for in any order. Level picks the phase and takes the curve before the release from
 * HeldLevel.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double ShortestAttack = 0.002;
constexpr double ShortestRelease = 0.008;

} // namespace

Envelope::Envelope(const EnvelopeSettings& settings, double heldSeconds)
    : _attack(std::max<double>(settings.attack, ShortestAttack)), _decay(std::max<double>(settings.decay, 0.0)),
      _sustain(settings.sustain), _release(std::max<double>(settings.release, ShortestRelease)),
      _held(std::max(heldSeconds, 0.0)) {}

float Envelope::HeldLevel(double seconds) const {
    if (seconds < _attack) {
        const auto t = static_cast<float>(seconds / _attack);
        return t * (2.0f - t); // eases into the peak
    }
    // With a decay of 0 this test can't pass, so the division by _decay is never reached.
    if (seconds < _attack + _decay) {
        const auto t = static_cast<float>((seconds - _attack) / _decay);
        const float remaining = (1.0f - t) * (1.0f - t);
        return _sustain + (1.0f - _sustain) * remaining;
    }
    return _sustain;
}

float Envelope::Level(double seconds) const {
    if (seconds < 0.0 || seconds >= Length()) {
        return 0.0f;
    }
    if (seconds < _held) {
        return HeldLevel(seconds);
    }
    const auto t = static_cast<float>((seconds - _held) / _release);
    // Releasing from the level at _held avoids a jump even when the key goes up mid-attack; from
    // 0.8, halfway through the release gives 0.2.
    return HeldLevel(_held) * (1.0f - t) * (1.0f - t);
}

} // namespace engine
