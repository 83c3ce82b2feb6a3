#pragma once

#include <string>

#include "toolkit/haptics/HapticFeedbackType.h"

namespace quillora {

class IHapticService;

/// Shortcuts for the feedback that game code asks for most.
class HapticServiceExtensions {
public:
    HapticServiceExtensions() = delete;

    /// A light impact.
    static void DoFeedback(IHapticService& service);
    /// A soft impact; with `skipIfNotSupported` nothing on devices that can't shape it, else a light one there.
    static void DoSoftImpact(IHapticService& service, bool skipIfNotSupported);
    static void DoLightImpact(IHapticService& service);
    static void DoMediumImpact(IHapticService& service);
    static void DoHeavyImpact(IHapticService& service);
    static void DoRigidImpact(IHapticService& service);
    static void DoSuccess(IHapticService& service);
    static void DoFailure(IHapticService& service);
    static void DoSelection(IHapticService& service);
    static void DoCustomFeedback(IHapticService& service, float amplitude, float frequency,
                                 HapticFeedbackType fallback);
    static void StartContinuousFeedback(IHapticService& service, float amplitude, float frequency, float duration);
    static void UpdateContinuousFeedback(IHapticService& service, float amplitude, float frequency);
    /// `count` pulses `interval` seconds apart. Without an interval (0) the service plays nothing.
    static void DoMultipleFeedback(IHapticService& service, HapticFeedbackType feedbackType, int count,
                                   float interval = 0.0f, std::string tag = {});
    /// Pulses `interval` seconds apart until stopped.
    static void DoInfiniteFeedback(IHapticService& service, HapticFeedbackType feedbackType, float interval = 0.0f,
                                   std::string tag = {});
    static void StopInfiniteFeedback(IHapticService& service, const std::string& tag = {});
};

} // namespace quillora
