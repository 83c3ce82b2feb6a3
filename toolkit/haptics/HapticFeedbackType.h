#pragma once

namespace quillora {

/// The kinds of feedback that game code asks for; the service maps each to what the device can do.
enum class HapticFeedbackType : int {
    None = 0,
    SoftLightImpact = 1,
    LightImpact = 2,
    Default = 2,
    MediumImpact = 3,
    HeavyImpact = 4,
    RigidImpact = 5,
    Success = 6,
    Failure = 7,
    Warning = 8,
    Selection = 9,
    SoftNoneImpact = 10,
};

} // namespace quillora
