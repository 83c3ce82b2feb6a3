#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "toolkit/haptics/HapticsLibrary.h"
#include "toolkit/haptics/IHapticServiceEmphasisModule.h"
#include "toolkit/haptics/IHapticServiceModule.h"

namespace quillora {

/// The haptic service's module over the haptics library: single pulses as the library's presets, and, where the
/// device meets the library's advanced requirements, shaped pulses and a held vibration. It lives on a persistent
/// object that the container makes, and pauses the library while the application is out of focus. It is on when
/// made. Main thread only.
class HapticsLibraryServiceModule final : public engine::Component,
                                          public IHapticServiceModule,
                                          public IHapticServiceEmphasisModule {
public:
    /// The change of amplitude or frequency (in their 0 to 1 units) below which a held vibration is left as it is.
    static constexpr float UpdateTolerance = 0.005f;
    /// Real seconds after an accepted pulse during which further pulses are dropped, so that a burst of requests
    /// does not blur into one long buzz.
    static constexpr double LQDeadZone = 0.05;

    bool IsEnabled() const override { return _isEnabled; }
    /// Stores the switch and makes it the library's global switch.
    void SetIsEnabled(bool enabled) override;
    /// Plays the library preset of `feedbackType` unless it comes within `LQDeadZone` of the last accepted one.
    void DoFeedback(HapticFeedbackType feedbackType) override;

    bool IsEmphasisSupported() const override { return _library.MeetsAdvancedRequirements(); }
    void DoCustomFeedback(const HapticEmphasisOptions& options) override;
    void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) override;
    /// Passes on the amplitude and the frequency each only when it moved by more than `UpdateTolerance`.
    void UpdateContinuousFeedback(const HapticEmphasisContinuousOptions& options) override;
    void StopContinuousFeedback() override;

    HapticsLibrary& Library() { return _library; }

protected:
    void HandleCreated() override;

private:
    void HandlePauseChanged(bool paused);

    HapticsLibrary _library;
    bool _isEnabled = true;
    float _amplitude = 0.0f;
    float _frequency = 0.0f;
    std::optional<double> _lastFeedbackTime; // real seconds since start
};

} // namespace quillora
