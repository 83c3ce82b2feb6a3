#pragma once

#include <string_view>

#include "toolkit/haptics/HapticEmphasisContinuousOptions.h"
#include "toolkit/haptics/HapticEmphasisOptions.h"
#include "toolkit/haptics/HapticFeedbackType.h"
#include "toolkit/haptics/HapticMultipleFeedbackOptions.h"

namespace quillora {

/// Vibration as game code asks for it, by kind of feedback and never by pattern. Reached through
/// `HapticService::Instance()`. Main thread only.
class IHapticService {
public:
    virtual ~IHapticService() = default;

    /// The player's switch; while off nothing reaches the device.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    /// Whether a device module was found.
    virtual bool IsSupported() const = 0;
    virtual void DoFeedback(HapticFeedbackType feedbackType) = 0;
    virtual void DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) = 0;
    /// Stops the repetitions tagged `tag`, or every one for an empty tag.
    virtual void StopMultipleFeedback(std::string_view tag) = 0;
    /// Whether the device controls amplitude and frequency.
    virtual bool IsEmphasisSupported() const = 0;
    /// Plays the shaped pulse where the device can, else `fallback`.
    virtual void DoCustomFeedback(const HapticEmphasisOptions& options, HapticFeedbackType fallback) = 0;
    virtual void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    virtual void UpdateContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    virtual void StopContinuousFeedback() = 0;
};

} // namespace quillora
