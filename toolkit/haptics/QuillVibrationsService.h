#pragma once

#include "framework/ioc/ServiceSingleton.h"
#include "toolkit/haptics/IHapticServiceModule.h"
#include "toolkit/haptics/VibrationType.h"

namespace quillora {

/// Base of the device modules that play vibration patterns: maps each kind of feedback to a pattern and plays it
/// while the module is on (it is on when made). `Instance()` finds the one the container binds. Main thread only.
class QuillVibrationsService : public IHapticServiceModule,
                               public vantor::ioc::ServiceSingleton<QuillVibrationsService> {
public:
    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool enabled) override { _isEnabled = enabled; }
    /// Plays the pattern of `feedbackType`.
    void DoFeedback(HapticFeedbackType feedbackType) override;
    /// Plays `vibrationType` unless it is `None` or the module is off.
    void PlayVibration(VibrationType vibrationType);

    virtual bool IsAnyVibrationAvailable() const = 0;
    virtual bool IsVibrationAvailable(VibrationType vibrationType) const = 0;
    /// Starts the module once the plugins run; nothing to do by default.
    virtual void Run() {}

    /// The pattern that stands for each kind of feedback.
    static VibrationType VibrationFor(HapticFeedbackType feedbackType);

protected:
    virtual void PlayVibrationImpl(VibrationType vibrationType) = 0;

private:
    bool _isEnabled = true;
};

} // namespace quillora
