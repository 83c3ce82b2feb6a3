/*
 * Plays haptic feedback through a device module and, where supported, an emphasis module for
 * shaped pulses. `Run` supplies the modules; the switch and the modules are then checked at each
 * request. Repetitions are tween timers kept with their tags in one list, and they leave it by
 * completing, by being stopped, or when the service is switched off.
 */
#include "toolkit/haptics/CommonHapticService.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "toolkit/haptics/IHapticServiceEmphasisModule.h"
#include "toolkit/haptics/IHapticServiceModule.h"

namespace quillora {

void CommonHapticService::Run(std::shared_ptr<IHapticServiceModule> module,
                              std::shared_ptr<IHapticServiceEmphasisModule> emphasis) {
    _commonModule = std::move(module);
    if (_commonModule != nullptr) {
        _commonModule->SetIsEnabled(_isEnabled);
        // The emphasis module is taken only along with a device module.
        _emphasisModule = std::move(emphasis);
    }
}

void CommonHapticService::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_commonModule != nullptr) {
        _commonModule->SetIsEnabled(enabled);
    }
    if (!enabled) {
        if (_emphasisModule != nullptr && _emphasisModule->IsEmphasisSupported()) {
            // Called on the module directly, because the service's own `StopContinuousFeedback`
            // does nothing once the switch is off.
            _emphasisModule->StopContinuousFeedback();
        }
        KillAllMultipleFeedbacks();
    }
}

bool CommonHapticService::IsEmphasisSupported() const {
    return _emphasisModule != nullptr && _emphasisModule->IsEmphasisSupported();
}

void CommonHapticService::DoFeedback(HapticFeedbackType feedbackType) {
    if (!_isEnabled || feedbackType == HapticFeedbackType::None || _commonModule == nullptr) {
        return;
    }
    const bool emphasis = IsEmphasisSupported();
    switch (feedbackType) {
    case HapticFeedbackType::SoftNoneImpact:
        // This kind has no substitute: without emphasis support it stays silent, while the two
        // below turn into plain impacts.
        if (!emphasis) {
            return;
        }
        break;
    case HapticFeedbackType::RigidImpact:
        feedbackType = emphasis ? feedbackType : HapticFeedbackType::MediumImpact;
        break;
    case HapticFeedbackType::SoftLightImpact:
        feedbackType = emphasis ? feedbackType : HapticFeedbackType::LightImpact;
        break;
    default:
        break;
    }
    _commonModule->DoFeedback(feedbackType);
}

void CommonHapticService::DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) {
    if (!_isEnabled || _commonModule == nullptr || options.FeedbackType == HapticFeedbackType::None ||
        options.Count == 0 || options.Interval <= 0.0f) {
        return;
    }
    // A pulse, then a wait, the pair repeated: the first pulse plays now and each later one ends a pass, so the
    // last pass ends with its wait alone.
    const HapticFeedbackType type = options.FeedbackType;
    const int count = options.Count;
    // Shared, so that the count of passes outlives this call and is the same for every copy of the
    // callback.
    auto passes = std::make_shared<int>(0);
    DoFeedback(type);
    engine::Sequence timer = engine::Tweens::CreateSequence(*this);
    timer.AppendInterval(options.Interval);
    timer.AppendCallback([this, type, count, passes] {
        // With a count of 3 and an interval of 0.5, pulses play at 0, 0.5 and 1.0; the pass ending
        // at 1.5 raises the counter to 3 and plays nothing. A negative count skips the counter and
        // pulses at every pass.
        if (count < 0 || ++*passes < count) {
            DoFeedback(type);
        }
    });
    timer.SetLoops(count < 0 ? -1 : count);
    engine::Tween handle = timer;
    // Takes a finished repetition off the list. An endless one doesn't complete, so it stays until
    // it is stopped or the service is switched off.
    timer.OnComplete([this, handle] { ForgetTimer(handle); });
    _activeMultipleFeedbacks.emplace_back(handle, options.Tag);
}

void CommonHapticService::StopMultipleFeedback(std::string_view tag) {
    if (!_isEnabled || _commonModule == nullptr) {
        return;
    }
    // An empty tag ends every repetition, tagged or not.
    if (tag.empty()) {
        KillAllMultipleFeedbacks();
        return;
    }
    std::vector<engine::Tween> stopped;
    std::erase_if(_activeMultipleFeedbacks, [&](const auto& entry) {
        if (entry.second != tag) {
            return false;
        }
        stopped.push_back(entry.first);
        return true;
    });
    // Killed only after the list is settled, so nothing that a kill sets off can disturb the
    // erasing above.
    for (engine::Tween& timer : stopped) {
        timer.Kill();
    }
}

void CommonHapticService::KillAllMultipleFeedbacks() {
    auto entries = std::move(_activeMultipleFeedbacks);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the timers
    // are killed.
    _activeMultipleFeedbacks.clear();
    for (auto& entry : entries) {
        entry.first.Kill();
    }
}

void CommonHapticService::ForgetTimer(const engine::Tween& timer) {
    const auto found = std::find_if(_activeMultipleFeedbacks.begin(), _activeMultipleFeedbacks.end(),
                                    [&timer](const auto& entry) { return entry.first == timer; });
    if (found != _activeMultipleFeedbacks.end()) {
        _activeMultipleFeedbacks.erase(found);
    }
}

void CommonHapticService::DoCustomFeedback(const HapticEmphasisOptions& options, HapticFeedbackType fallback) {
    if (!_isEnabled) {
        return;
    }
    if (IsEmphasisSupported()) {
        _emphasisModule->DoCustomFeedback(options);
    } else {
        // The fallback is still adapted to the device by `DoFeedback`, and `None` plays nothing.
        DoFeedback(fallback);
    }
}

void CommonHapticService::StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) {
    if (CanPlayShaped()) {
        _emphasisModule->StartContinuousFeedback(options);
    }
}

void CommonHapticService::UpdateContinuousFeedback(const HapticEmphasisContinuousOptions& options) {
    if (CanPlayShaped()) {
        _emphasisModule->UpdateContinuousFeedback(options);
    }
}

void CommonHapticService::StopContinuousFeedback() {
    if (CanPlayShaped()) {
        _emphasisModule->StopContinuousFeedback();
    }
}

} // namespace quillora
