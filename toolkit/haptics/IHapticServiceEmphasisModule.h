#pragma once

#include "toolkit/haptics/HapticEmphasisContinuousOptions.h"
#include "toolkit/haptics/HapticEmphasisOptions.h"

namespace quillora {

/// Pulses and held vibrations shaped by amplitude and frequency, on devices that control them. Main thread only.
class IHapticServiceEmphasisModule {
public:
    virtual ~IHapticServiceEmphasisModule() = default;
    /// Whether this device controls amplitude and frequency.
    virtual bool IsEmphasisSupported() const = 0;
    virtual void DoCustomFeedback(const HapticEmphasisOptions& options) = 0;
    virtual void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    /// Changes the held vibration's amplitude and frequency; its duration is ignored.
    virtual void UpdateContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    virtual void StopContinuousFeedback() = 0;
};

} // namespace quillora
