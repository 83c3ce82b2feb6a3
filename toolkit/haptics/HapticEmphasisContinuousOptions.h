#pragma once

namespace quillora {

/// A held vibration of amplitude and frequency, both in [0, 1], lasting `Duration` seconds.
struct HapticEmphasisContinuousOptions {
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
    float Duration = 0.0f;
};

} // namespace quillora
