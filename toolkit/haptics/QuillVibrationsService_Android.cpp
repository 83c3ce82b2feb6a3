/*
 * Plays vibration types from a table filled once in the constructor. The base class calls
 * PlayVibrationImpl after its own checks; that looks up the preset and passes its values to
 * PlayNativeVibration, which scales the amplitude for the device layer.
 */
#include "toolkit/haptics/QuillVibrationsService_Android.h"

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

namespace quillora {

QuillVibrationsService_Android::QuillVibrationsService_Android()
    : _presets{
          {VibrationType::Pop, {15, 10, true}},
          {VibrationType::Peek, {15, 10, true}},
          {VibrationType::NotificationError, {15, 20, true}},
          {VibrationType::NotificationSuccess, {15, 20, true}},
          {VibrationType::NotificationWarning, {15, 20, true}},
          {VibrationType::ImpactSoft, {15, 40, true}},
          {VibrationType::ImpactLight, {10, 40, true}},
          {VibrationType::ImpactMedium, {15, 100, false}},
          {VibrationType::ImpactHeavy, {35, 200, false}},
          {VibrationType::Selection, {10, 20, true}},
          {VibrationType::Failed, {150, 70, false}},
          {VibrationType::Cancel, {50, 70, false}},
          {VibrationType::TryAgain, {150, 50, false}},
          {VibrationType::Standard, {150, 50, false}},
          {VibrationType::Alert, {150, 50, false}},
      } {}

void QuillVibrationsService_Android::PlayVibrationImpl(VibrationType vibrationType) {
    const auto preset = _presets.find(vibrationType);
    // The table has an entry for each named type except None, which PlayVibration filters out
    // beforehand. A new enumerator needs an entry here too, or it ends in this branch.
    if (preset == _presets.end()) {
        engine::Log::Error("Internal error. Vibration type '{}' is not implemented.", VibrationTypeName(vibrationType));
        return;
    }
    PlayNativeVibration(preset->second.Duration, preset->second.Amplitude, preset->second.IsLowAmplitude);
}

// ImpactMedium, with 15 and 100, becomes 15 ms at 100 / 255, about 0.39 of full strength. The cast
// to float matters: an integer division would give 0 for any amplitude below 255.
void QuillVibrationsService_Android::PlayNativeVibration(std::int64_t duration, std::int32_t amplitude, bool) {
    // The motors behind the device layer all control their strength, so light pulses need no shortened fallback.
    engine::Haptics::Vibrate(duration, static_cast<float>(amplitude) / MaxAmplitude);
}

} // namespace quillora
