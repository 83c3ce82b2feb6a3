/*
 * Runs a phase counter through one cycle per period and shapes each sample from it. `Next` reads
 * the phase before advancing it, so the first sample falls at phase 0, and a new frequency changes
 * only the size of the next step, never the position. Noise takes its value from `_noiseState`
 * instead.
 */
#include "engine/audio/Oscillator.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Smooths a jump of the waveform at phase 0 over one sample on each side of it.
float BandLimitedStep(double phase, double increment) {
    // At phase 0 this gives -1, which lifts the saw's raw -1 to 0, the middle of its jump. With an
    // increment of 0 neither branch is taken, so nothing divides by zero.
    if (phase < increment) {
        const double t = phase / increment;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

constexpr std::uint32_t NoiseSeedMix = 0x9E3779B9U;

} // namespace

// The lowest bit is forced on because xorshift would stay at 0 forever.
Oscillator::Oscillator(Waveform wave, float pulseWidth, std::uint32_t seed)
    : _wave(wave), _pulseWidth(pulseWidth), _noiseState((seed * NoiseSeedMix) | 1U) {}

float Oscillator::NextNoise() {
    // xorshift32: quick, and the same sequence on every machine.
    _noiseState ^= _noiseState << 13;
    _noiseState ^= _noiseState >> 17;
    _noiseState ^= _noiseState << 5;
    return static_cast<float>(_noiseState) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(float frequencyHz) {
    const double increment = std::fmin(std::fabs(frequencyHz) / AudioSampleRate, 0.5);
    const double phase = _phase;
    _phase += increment;
    _phase -= std::floor(_phase);
    switch (_wave) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Waveform::Triangle:
        return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5));
    case Waveform::Saw:
        return static_cast<float>(2.0 * phase - 1.0) - BandLimitedStep(phase, increment);
    case Waveform::Square: {
        const float raw = phase < _pulseWidth ? 1.0f : -1.0f;
        // Moves the falling edge to phase 0: at width 0.25, phase 0.2 becomes 0.95, just before
        // the jump.
        double falling = phase - _pulseWidth;
        falling -= std::floor(falling);
        return raw + BandLimitedStep(phase, increment) - BandLimitedStep(falling, increment);
    }
    case Waveform::Noise:
        return NextNoise();
    }
    return 0.0f;
}

} // namespace engine
