#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/tween/Tween.h"
#include "toolkit/haptics/IHapticService.h"

namespace quillora {

class IHapticServiceEmphasisModule;
class IHapticServiceModule;

/// The toolkit's haptic service: owns the switch (off until the toolkit applies the saved one), turns kinds that the
/// device can't play into ones it can, repeats feedback on the tween clock, and hands single pulses to the device
/// module found when it runs. Until then, and without a module, it plays nothing. Main thread only.
class CommonHapticService final : public IHapticService {
public:
    CommonHapticService() = default;

    /// Takes the modules that the container binds; null for none. The device module gets the current switch.
    void Run(std::shared_ptr<IHapticServiceModule> module, std::shared_ptr<IHapticServiceEmphasisModule> emphasis);

    bool IsEnabled() const override { return _isEnabled; }
    /// Passes the switch to the module; switching off also ends the held vibration and every repetition.
    void SetIsEnabled(bool enabled) override;
    bool IsSupported() const override { return _commonModule != nullptr; }
    void DoFeedback(HapticFeedbackType feedbackType) override;
    void DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) override;
    void StopMultipleFeedback(std::string_view tag) override;
    bool IsEmphasisSupported() const override;
    void DoCustomFeedback(const HapticEmphasisOptions& options, HapticFeedbackType fallback) override;
    void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) override;
    void UpdateContinuousFeedback(const HapticEmphasisContinuousOptions& options) override;
    void StopContinuousFeedback() override;

    /// Repetitions under way, for their owners and tests.
    std::size_t ActiveMultipleFeedbackCount() const { return _activeMultipleFeedbacks.size(); }

    /// Owns the repetition timers, which die with the service.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    bool CanPlayShaped() const { return _isEnabled && IsEmphasisSupported(); }
    void KillAllMultipleFeedbacks();
    void ForgetTimer(const engine::Tween& timer);

    engine::Lifetime _lifetime;
    bool _isEnabled = false;
    std::shared_ptr<IHapticServiceModule> _commonModule;
    std::shared_ptr<IHapticServiceEmphasisModule> _emphasisModule;
    std::vector<std::pair<engine::Tween, std::string>> _activeMultipleFeedbacks;
};

} // namespace quillora
