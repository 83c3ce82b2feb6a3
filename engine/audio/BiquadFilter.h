#pragma once

namespace engine {

/// The filter shapes that recipes and mixer groups offer.
enum class FilterType { LowPass, HighPass, BandPass };

/// A second-order filter for one channel. `resonance` is the quality factor: 0.707 is flat, higher values ring at
/// the cutoff. Cutoffs are clamped to the audible band below the Nyquist limit, so any setting stays stable.
class BiquadFilter {
public:
    /// Recomputes the coefficients; the state is kept, so a sweep moves without clicks.
    void Configure(FilterType type, float cutoffHz, float resonance);
    /// Forgets past samples.
    void Reset();
    float Process(float input);

    static constexpr float DefaultResonance = 0.7071f;

private:
    float _b0 = 1.0f, _b1 = 0.0f, _b2 = 0.0f, _a1 = 0.0f, _a2 = 0.0f;
    float _z1 = 0.0f, _z2 = 0.0f;
};

} // namespace engine
