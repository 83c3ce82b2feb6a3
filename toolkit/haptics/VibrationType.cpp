/*
 * Gives vibration types readable names for messages such as the log entry for a type without a
 * preset.
 */
#include "toolkit/haptics/VibrationType.h"

#include <string>

namespace quillora {

std::string VibrationTypeName(VibrationType type) {
    // There is no default case, so compilers that check switches over enumerations can warn when a
    // new enumerator has no name here.
    switch (type) {
    case VibrationType::None:
        return "None";
    case VibrationType::Standard:
        return "Standard";
    case VibrationType::Alert:
        return "Alert";
    case VibrationType::Peek:
        return "Peek";
    case VibrationType::Pop:
        return "Pop";
    case VibrationType::Cancel:
        return "Cancel";
    case VibrationType::TryAgain:
        return "TryAgain";
    case VibrationType::Failed:
        return "Failed";
    case VibrationType::NotificationSuccess:
        return "NotificationSuccess";
    case VibrationType::NotificationWarning:
        return "NotificationWarning";
    case VibrationType::NotificationError:
        return "NotificationError";
    case VibrationType::ImpactLight:
        return "ImpactLight";
    case VibrationType::ImpactMedium:
        return "ImpactMedium";
    case VibrationType::ImpactHeavy:
        return "ImpactHeavy";
    case VibrationType::Selection:
        return "Selection";
    case VibrationType::ImpactSoft:
        return "ImpactSoft";
    }
    // The enumeration has int as its fixed underlying type, so it can hold any int; a value of 42,
    // for example, comes out as "42".
    return std::to_string(static_cast<int>(type));
}

} // namespace quillora
