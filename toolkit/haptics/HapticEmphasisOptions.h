#pragma once

namespace quillora {

/// One pulse shaped by amplitude and frequency, both in [0, 1], for devices that control them.
struct HapticEmphasisOptions {
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
};

} // namespace quillora
