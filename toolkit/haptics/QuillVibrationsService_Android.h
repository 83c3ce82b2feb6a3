#pragma once

#include <cstdint>
#include <map>

#include "toolkit/haptics/AndroidVibrationPreset.h"
#include "toolkit/haptics/QuillVibrationsService.h"

namespace quillora {

/// The phone vibrator's module: a fixed table of presets (duration, amplitude, low-amplitude flag) handed to the
/// device layer, which plays them where the machine has a motor and does nothing where it has none.
class QuillVibrationsService_Android : public QuillVibrationsService {
public:
    /// The highest amplitude the vibrator takes; an amplitude is played as that share of full strength.
    static constexpr std::int32_t MaxAmplitude = 255;

    QuillVibrationsService_Android();

    bool IsAnyVibrationAvailable() const override { return true; }
    bool IsVibrationAvailable(VibrationType) const override { return true; }

    const std::map<VibrationType, AndroidVibrationPreset>& Presets() const { return _presets; }

protected:
    /// Looks the preset up and plays it; a type without one is an error in the log, and plays nothing.
    void PlayVibrationImpl(VibrationType vibrationType) override;
    /// The vibrator's call, with the preset's three values in this order.
    virtual void PlayNativeVibration(std::int64_t duration, std::int32_t amplitude, bool isLowAmplitude);

private:
    std::map<VibrationType, AndroidVibrationPreset> _presets;
};

} // namespace quillora
