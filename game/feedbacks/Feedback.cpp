/*
 * Plays a sound and a haptic effect together, each being optional. The sound goes out at once,
 * while haptics pass through `RunDelayed`. `PlayHaptics` prefers the `_ahap` clip where the device
 * service supports emphasis and otherwise falls back to a simple feedback type.
 */
#include "game/feedbacks/Feedback.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/types/TypeBuilder.h"
#include "framework/ioc/ServiceSingleton.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "toolkit/extensions/SceneObjectExtensions.h"
#include "toolkit/haptics/IHapticService.h"

namespace stowly {

namespace {

// The game always runs under a host; a test without one simply gets no haptics.
quillora::IHapticService* FindHapticService() {
    return vantor::ioc::ServiceNullableSingleton<quillora::IHapticService>::Instance();
}

// Delays hang on the sound manager's object so that they run on scaled game time and stop with it.
void RunDelayed(std::function<void()> action, float delay) {
    // A delay of 0 or less runs the action inside this call and needs no sound manager. With a
    // real delay and no manager, the action is dropped.
    if (delay <= 0.0f) {
        action();
        return;
    }
    if (quillora::SoundManager* manager = quillora::SoundManager::Instance()) {
        zorn::extensions::SceneObjectExtensions::Delayed(*manager, std::move(action), delay);
    }
}

} // namespace

void Feedback::Describe(engine::TypeBuilder<Feedback>& type) {
    type.Field("_sfx", &Feedback::_sfx);
    type.Field("_duckType", &Feedback::_duckType);
    type.Field("_ahap", &Feedback::_ahap);
    // Stored as a plain integer, so the numbers behind the haptic enum are part of the saved data
    // and must not be rearranged.
    type.Property(
        "_hapticFallback", [](const Feedback& f) { return static_cast<int>(f._hapticFallback); },
        [](Feedback& f, int value) { f._hapticFallback = static_cast<quillora::HapticFeedbackType>(value); });
    type.Field("_baseDelay", &Feedback::_baseDelay);
}

void Feedback::Play(engine::AudioSource* source, bool playHaptics) const {
    if (!_sfx.empty()) {
        // A given source plays the clip itself and `_duckType` plays no part; only the sound
        // manager's path uses it.
        if (source != nullptr) {
            source->PlayOneShot(quillora::SoundManager::GetClip(_sfx));
        } else if (quillora::SoundManager* manager = quillora::SoundManager::Instance()) {
            manager->PlaySfx(_sfx, _duckType);
        }
    }
    if (playHaptics) {
        PlayHaptics();
    }
}

void Feedback::PlayHaptics() const {
    quillora::IHapticService* service = FindHapticService();
    if (service == nullptr) {
        return;
    }
    if (service->IsEmphasisSupported() && !_ahap.IsEmpty()) {
        // Copied into the action by value, so the delayed call does not depend on this object
        // still existing.
        const quillora::HapticEmphasisContinuousOptions clip{_ahap.Amplitude(), _ahap.Frequency(), _ahap.Duration()};
        RunDelayed(
            [clip] {
                // The service is fetched again when the action runs, because it may have gone
                // during the delay.
                if (quillora::IHapticService* later = FindHapticService()) {
                    later->StartContinuousFeedback(clip);
                }
            },
            FeedbacksLibrary::AhapGlobalDelay);
        return;
    }
    // Reached when emphasis is unsupported or the clip is empty. `None` means no haptics at all,
    // so nothing is scheduled.
    if (_hapticFallback == quillora::HapticFeedbackType::None) {
        return;
    }
    const quillora::HapticFeedbackType fallback = _hapticFallback;
    RunDelayed(
        [fallback] {
            if (quillora::IHapticService* later = FindHapticService()) {
                later->DoFeedback(fallback);
            }
        },
        _baseDelay);
}

} // namespace stowly
