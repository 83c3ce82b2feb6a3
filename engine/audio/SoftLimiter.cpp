/*
 * Bends each sample on its own, keeping no state between them.
 */
#include "engine/audio/SoftLimiter.h"

#include <cmath>

namespace engine {
namespace {

// The output stays strictly below this, whatever the input.
constexpr float Ceiling = 0.98f;

} // namespace

float SoftLimiter::Shape(float sample) {
    const float magnitude = std::fabs(sample);
    // The negated test also catches NaN, which then becomes silence.
    if (!(magnitude > Knee)) {
        return std::isnan(sample) ? 0.0f : sample;
    }
    const float room = Ceiling - Knee;
    // tanh has slope 1 at 0, so the curve leaves the knee without a corner.
    const float bent = Knee + room * std::tanh((magnitude - Knee) / room);
    return std::copysign(bent, sample);
}

void SoftLimiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        sample = Shape(sample);
    }
}

} // namespace engine
