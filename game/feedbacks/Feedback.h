#pragma once

#include <string>

#include "game/feedbacks/HapticClip.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/haptics/HapticFeedbackType.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// One response of the game to an event: a sound and a haptic answer, authored in the feedbacks library.
class Feedback {
public:
    /// Stored as "_sfx" (a path in the sound library, may be empty), "_duckType", "_ahap", "_hapticFallback" and
    /// "_baseDelay" (seconds before the fallback haptic).
    static void Describe(engine::TypeBuilder<Feedback>& type);

    Feedback() = default;
    Feedback(std::string sfx, quillora::DuckType duckType, HapticClip ahap, quillora::HapticFeedbackType fallback,
             float baseDelay)
        : _sfx(std::move(sfx)), _duckType(duckType), _ahap(ahap), _hapticFallback(fallback), _baseDelay(baseDelay) {}

    /// Plays the sound once on `source`, or through the sound manager with the duck type when no source is given
    /// (its repeat limit may refuse it). With `playHaptics`, a haptic clip plays 0.17 s later where the haptic
    /// service supports emphasis; otherwise the fallback kind plays after the base delay (at once for 0 or less).
    /// Delays run in scaled game time on the sound manager's object, so a paused game holds them back. Without a
    /// sound manager or haptic service the parts that need them are skipped. Main thread only.
    void Play(engine::AudioSource* source = nullptr, bool playHaptics = true) const;

    const std::string& Sfx() const { return _sfx; }
    quillora::DuckType GetDuckType() const { return _duckType; }
    const HapticClip& Ahap() const { return _ahap; }
    quillora::HapticFeedbackType HapticFallback() const { return _hapticFallback; }
    float BaseDelay() const { return _baseDelay; }

private:
    void PlayHaptics() const;

    std::string _sfx;
    quillora::DuckType _duckType = quillora::DuckType::None;
    HapticClip _ahap;
    quillora::HapticFeedbackType _hapticFallback = quillora::HapticFeedbackType::None;
    float _baseDelay = 0.0f;
};

} // namespace stowly
