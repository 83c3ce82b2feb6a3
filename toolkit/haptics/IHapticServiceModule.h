#pragma once

#include "toolkit/haptics/HapticFeedbackType.h"

namespace quillora {

/// What plays single pulses on a device; a host plugin registers one. Main thread only.
class IHapticServiceModule {
public:
    virtual ~IHapticServiceModule() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    /// Plays one pulse of `feedbackType` while the module is on.
    virtual void DoFeedback(HapticFeedbackType feedbackType) = 0;
};

} // namespace quillora
