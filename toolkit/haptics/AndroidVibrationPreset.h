#pragma once

#include <cstdint>

namespace quillora {

/// One vibration as the phone's vibrator takes it: milliseconds, amplitude from 1 to 255, and whether the pulse is
/// light enough that a vibrator without amplitude control should play it short instead.
struct AndroidVibrationPreset {
    std::int64_t Duration = 0;
    std::int32_t Amplitude = 0;
    bool IsLowAmplitude = false;
};

} // namespace quillora
