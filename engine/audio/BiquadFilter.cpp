/*
 * Filters one channel sample by sample with a second-order recursion. Configure turns a shape,
 * cutoff and resonance into five coefficients, and Process applies them while carrying two state
 * values from call to call, so each channel needs its own instance.
 */
#include "engine/audio/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr float MinimumCutoff = 10.0f;
constexpr float HighestCutoffFraction = 0.45f; // of the sample rate, safely below Nyquist
constexpr float MinimumResonance = 0.1f;
constexpr float MaximumResonance = 20.0f;

} // namespace

void BiquadFilter::Configure(FilterType type, float cutoffHz, float resonance) {
    // The upper limit keeps omega at or below 0.9 pi, where the sine is positive; alpha is then
    // positive and a0 exceeds 1, so the divisions below are well defined.
    const float cutoff = std::clamp(cutoffHz, MinimumCutoff, HighestCutoffFraction * AudioSampleRate);
    const float q = std::clamp(resonance, MinimumResonance, MaximumResonance);
    const float omega = 2.0f * std::numbers::pi_v<float> * cutoff / AudioSampleRate;
    const float cosine = std::cos(omega);
    const float alpha = std::sin(omega) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    switch (type) {
    case FilterType::LowPass:
        b0 = (1.0f - cosine) / 2.0f;
        b1 = 1.0f - cosine;
        b2 = b0;
        break;
    case FilterType::HighPass:
        b0 = (1.0f + cosine) / 2.0f;
        b1 = -(1.0f + cosine);
        b2 = b0;
        break;
    case FilterType::BandPass: // peak gain 0 dB at the centre
        b0 = alpha;
        b1 = 0.0f;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares Process a division per sample.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0f * cosine / a0;
    _a2 = (1.0f - alpha) / a0;
}

void BiquadFilter::Reset() {
    _z1 = 0.0f;
    _z2 = 0.0f;
}

float BiquadFilter::Process(float input) {
    // Transposed direct form II: two state values and good behaviour while coefficients move.
    const float output = _b0 * input + _z1;
    // This needs the previous _z2, so it must run before the next line replaces it.
    _z1 = _b1 * input - _a1 * output + _z2;
    _z2 = _b2 * input - _a2 * output;
    return output;
}

} // namespace engine
