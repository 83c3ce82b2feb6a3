#pragma once

#include <span>

namespace engine {

/// The master's last stage: samples below the knee pass unchanged, louder ones bend smoothly towards full scale and
/// never reach it, so that a pile of sounds can't clip the output.
class SoftLimiter {
public:
    /// Amplitude where bending starts (about -3 dBFS).
    static constexpr float Knee = 0.7071f;

    static float Shape(float sample);
    static void Process(std::span<float> samples);
};

} // namespace engine
