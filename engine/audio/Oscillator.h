#pragma once

#include <cstdint>

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Makes one waveform sample by sample at a frequency that may change every sample. Square and saw are
/// band-limited at their jumps, which keeps them round instead of harsh; noise comes from a seeded generator, so a
/// recipe renders the same on every run.
class Oscillator {
public:
    Oscillator(Waveform wave, float pulseWidth, std::uint32_t seed);

    /// The next sample in [-1, 1] at `frequencyHz`.
    float Next(float frequencyHz);

private:
    float NextNoise();

    Waveform _wave;
    float _pulseWidth;
    double _phase = 0.0; // in cycles, [0, 1)
    std::uint32_t _noiseState;
};

} // namespace engine
