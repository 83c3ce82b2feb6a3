/*
 * Maps a kind of feedback to a vibration type and, while the switch is on, passes it to the
 * subclass through PlayVibrationImpl.
 */
#include "toolkit/haptics/QuillVibrationsService.h"

namespace quillora {

VibrationType QuillVibrationsService::VibrationFor(HapticFeedbackType feedbackType) {
    switch (feedbackType) {
    case HapticFeedbackType::SoftLightImpact:
        return VibrationType::ImpactSoft;
    case HapticFeedbackType::MediumImpact:
        return VibrationType::ImpactMedium;
    // Heavy and rigid impacts share one pattern, as there is no rigid vibration type.
    case HapticFeedbackType::HeavyImpact:
    case HapticFeedbackType::RigidImpact:
        return VibrationType::ImpactHeavy;
    case HapticFeedbackType::Success:
        return VibrationType::NotificationSuccess;
    case HapticFeedbackType::Failure:
        return VibrationType::NotificationError;
    case HapticFeedbackType::Selection:
        return VibrationType::Selection;
    default:
        return VibrationType::ImpactLight;
    }
}

void QuillVibrationsService::DoFeedback(HapticFeedbackType feedbackType) {
    if (_isEnabled) {
        PlayVibration(VibrationFor(feedbackType));
    }
}

void QuillVibrationsService::PlayVibration(VibrationType vibrationType) {
    // The switch is tested here as well because callers can use this method directly, without
    // DoFeedback.
    if (vibrationType != VibrationType::None && _isEnabled) {
        PlayVibrationImpl(vibrationType);
    }
}

} // namespace quillora
