#pragma once

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// The loudness shape of a note: a rise over the attack, a fall to the sustain level over the decay, a hold while
/// the key is down, then a fall to silence over the release, starting from wherever the level was. Every segment
/// lasts at least a few milliseconds, so that no note starts or ends with a click.
class Envelope {
public:
    /// `heldSeconds` is how long the key stays down (the release starts then).
    Envelope(const EnvelopeSettings& settings, double heldSeconds);

    /// The level in [0, 1] at `seconds` after the note's start.
    float Level(double seconds) const;
    /// Seconds from the start until the level is 0 for good.
    double Length() const { return _held + _release; }

private:
    float HeldLevel(double seconds) const;

    double _attack;
    double _decay;
    float _sustain;
    double _release;
    double _held;
};

} // namespace engine
