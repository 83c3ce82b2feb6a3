#pragma once

#include <string>

namespace quillora {

/// The vibration patterns that the device modules know.
enum class VibrationType : int {
    None = 0,
    Standard = 1,
    Alert = 2,
    Peek = 10,
    Pop = 11,
    Cancel = 12,
    TryAgain = 13,
    Failed = 14,
    NotificationSuccess = 100,
    NotificationWarning = 101,
    NotificationError = 102,
    ImpactLight = 103,
    ImpactMedium = 104,
    ImpactHeavy = 105,
    Selection = 106,
    ImpactSoft = 107,
};

/// The value's name ("ImpactLight"), or its number in decimal for a value outside the list.
std::string VibrationTypeName(VibrationType type);

} // namespace quillora
