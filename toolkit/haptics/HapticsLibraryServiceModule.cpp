/*
 * Translates haptic service requests into calls on the HapticsLibrary it owns. Single feedback
 * passes a time check and is mapped to a preset, while shaped and held vibrations go to the
 * library directly. The amplitude and frequency last passed on are kept here, so that tiny updates
 * do not restart the motor. From creation on, application pauses drive the library's focus state.
 */
#include "toolkit/haptics/HapticsLibraryServiceModule.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

namespace quillora {
namespace {

bool MovedBeyondTolerance(float now, float before) {
    return std::abs(now - before) > HapticsLibraryServiceModule::UpdateTolerance;
}

} // namespace

void HapticsLibraryServiceModule::HandleCreated() {
    GetSceneObject().DontDestroyOnLoad();
    _library.SetHapticsEnabled(_isEnabled);
    engine::Application::PauseChanged().Subscribe(*this, &HapticsLibraryServiceModule::HandlePauseChanged);
}

void HapticsLibraryServiceModule::HandlePauseChanged(bool paused) {
    _library.SetApplicationFocus(!paused);
}

void HapticsLibraryServiceModule::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    _library.SetHapticsEnabled(enabled);
}

void HapticsLibraryServiceModule::DoFeedback(HapticFeedbackType feedbackType) {
    const double now = engine::Time::RealtimeSinceStartup();
    // The first request finds no stored time and always passes. After one accepted at 10.00 s, a
    // request at 10.03 is dropped and one at 10.06 plays.
    if (_lastFeedbackTime && now - *_lastFeedbackTime < LQDeadZone) {
        return;
    }
    // Only accepted requests move this mark, so a steady stream is thinned out rather than
    // silenced for as long as it lasts.
    _lastFeedbackTime = now;
    using Preset = HapticsLibrary::Preset;
    switch (feedbackType) {
    case HapticFeedbackType::MediumImpact:
        return _library.PlayPreset(Preset::MediumImpact);
    case HapticFeedbackType::HeavyImpact:
        return _library.PlayPreset(Preset::HeavyImpact);
    case HapticFeedbackType::RigidImpact:
        return _library.PlayPreset(Preset::RigidImpact);
    case HapticFeedbackType::Success:
        return _library.PlayPreset(Preset::Success);
    case HapticFeedbackType::Failure:
        return _library.PlayPreset(Preset::Failure);
    case HapticFeedbackType::Warning:
        return _library.PlayPreset(Preset::Warning);
    case HapticFeedbackType::Selection:
        return _library.PlayPreset(Preset::Selection);
    case HapticFeedbackType::SoftLightImpact:
        return _library.PlayPreset(Preset::SoftImpact);
    case HapticFeedbackType::SoftNoneImpact:
        // This kind has no substitute: without the advanced requirements it plays nothing.
        if (IsEmphasisSupported()) {
            _library.PlayPreset(Preset::SoftImpact);
        }
        return;
    default:
        return _library.PlayPreset(Preset::LightImpact);
    }
}

void HapticsLibraryServiceModule::DoCustomFeedback(const HapticEmphasisOptions& options) {
    _library.PlayEmphasis(options.Amplitude, options.Frequency);
}

void HapticsLibraryServiceModule::StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) {
    _library.PlayConstant(options.Amplitude, options.Frequency, options.Duration);
    // These values are the baseline that later updates are compared with.
    _amplitude = options.Amplitude;
    _frequency = options.Frequency;
}

void HapticsLibraryServiceModule::UpdateContinuousFeedback(const HapticEmphasisContinuousOptions& options) {
    // The comparison is with the last value passed on, not the last one requested, so slow drift
    // adds up: from 0.500, a request for 0.503 is left out, and 0.506 then goes through.
    if (MovedBeyondTolerance(options.Amplitude, _amplitude)) {
        _amplitude = options.Amplitude;
        _library.SetClipLevel(options.Amplitude);
    }
    if (MovedBeyondTolerance(options.Frequency, _frequency)) {
        _frequency = options.Frequency;
        _library.SetClipFrequencyShift(options.Frequency);
    }
}

void HapticsLibraryServiceModule::StopContinuousFeedback() {
    _library.Stop();
}

} // namespace quillora
