/*
 * Turns presets, single pulses and held vibrations into calls on the motor's three function
 * pointers. A play request must pass CanPlay, which stays false until Initialize has found a
 * motor, and then goes through Vibrate, which converts the units. A held vibration is remembered
 * as an end time on the real-time clock, so it expires without a timer or an update call. Starting
 * any other pulse, or stopping, resets that end time to zero.
 */
#include "toolkit/haptics/HapticsLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"

namespace quillora {
namespace {

struct Pulse {
    double seconds;
    float strength;
};

constexpr double MillisecondsPerSecond = 1000.0;
constexpr double EmphasisSeconds = 0.025;

// Short and light for taps and choices, longer and stronger for outcomes and heavy impacts.
Pulse PulseOf(HapticsLibrary::Preset preset) {
    switch (preset) {
    case HapticsLibrary::Preset::Selection:
        return {0.008, 0.3f};
    case HapticsLibrary::Preset::Success:
        return {0.04, 0.6f};
    case HapticsLibrary::Preset::Warning:
        return {0.06, 0.7f};
    case HapticsLibrary::Preset::Failure:
        return {0.09, 0.85f};
    case HapticsLibrary::Preset::LightImpact:
        return {0.012, 0.4f};
    case HapticsLibrary::Preset::MediumImpact:
        return {0.018, 0.65f};
    case HapticsLibrary::Preset::HeavyImpact:
        return {0.03, 1.0f};
    case HapticsLibrary::Preset::RigidImpact:
        return {0.01, 0.9f};
    case HapticsLibrary::Preset::SoftImpact:
        return {0.02, 0.3f};
    }
    // Reached only by a value outside the enumeration, which then feels like a light impact.
    return {0.012, 0.4f};
}

} // namespace

HapticsLibrary::Motor HapticsLibrary::DeviceMotor() {
    return Motor{&engine::Haptics::IsAvailable, &engine::Haptics::Vibrate, &engine::Haptics::Stop};
}

void HapticsLibrary::SetMotor(Motor motor) {
    // Stop has to come before the assignment: it must reach the old motor, and _motorFound still
    // describes that one.
    Stop();
    _motor = motor;
    if (_initialized) {
        _motorFound = _motor.isAvailable != nullptr && _motor.isAvailable();
    }
}

void HapticsLibrary::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _motorFound = _motor.isAvailable != nullptr && _motor.isAvailable();
}

void HapticsLibrary::SetHapticsEnabled(bool enabled) {
    if (!enabled) {
        Stop();
    }
    _enabled = enabled;
}

bool HapticsLibrary::MeetsAdvancedRequirements() const {
    return _initialized && _motorFound;
}

bool HapticsLibrary::CanPlay() const {
    return _initialized && _motorFound && _enabled && _focused;
}

void HapticsLibrary::Vibrate(double seconds, float strength) {
    if (_motor.vibrate != nullptr) {
        // Rounding up and the minimum of 1 keep a very short remainder from becoming a zero or
        // negative time: 0.0004 s is 0.4 ms and plays as 1 ms.
        const auto milliseconds = static_cast<std::int64_t>(std::ceil(seconds * MillisecondsPerSecond));
        _motor.vibrate(std::max<std::int64_t>(milliseconds, 1), std::clamp(strength, 0.0f, 1.0f));
    }
}

void HapticsLibrary::PlayPreset(Preset preset) {
    if (CanPlay()) {
        const Pulse pulse = PulseOf(preset);
        // The pulse replaces a held vibration, so its end time is cleared; otherwise a later
        // SetClipLevel would start the old one again.
        _clipEnd = 0.0;
        Vibrate(pulse.seconds, pulse.strength);
    }
}

void HapticsLibrary::PlayEmphasis(float amplitude, float) {
    if (CanPlay()) {
        _clipEnd = 0.0;
        Vibrate(EmphasisSeconds, amplitude);
    }
}

void HapticsLibrary::PlayConstant(float amplitude, float frequency, float duration) {
    // Written as a negated comparison so that a NaN duration is turned away along with zero and
    // negative ones.
    if (!CanPlay() || !(duration > 0.0f)) {
        return;
    }
    _clipEnd = engine::Time::RealtimeSinceStartup() + duration;
    _clipLevel = amplitude;
    _clipFrequencyShift = frequency;
    Vibrate(duration, amplitude);
}

bool HapticsLibrary::IsClipPlaying() const {
    return _clipEnd > engine::Time::RealtimeSinceStartup();
}

void HapticsLibrary::SetClipLevel(float amplitude) {
    if (!CanPlay() || !IsClipPlaying()) {
        return;
    }
    _clipLevel = amplitude;
    // The motor call is made again for the time left, so the end does not move: a 2 s hold started
    // at 10.0 and changed at 11.5 gets 500 ms at the new level.
    Vibrate(_clipEnd - engine::Time::RealtimeSinceStartup(), amplitude);
}

void HapticsLibrary::SetClipFrequencyShift(float shift) {
    if (CanPlay() && IsClipPlaying()) {
        _clipFrequencyShift = shift;
    }
}

void HapticsLibrary::Stop() {
    _clipEnd = 0.0;
    if (_initialized && _motorFound && _motor.stop != nullptr) {
        _motor.stop();
    }
}

// Regaining focus only lets new requests through; what was cut off is not resumed, because Stop
// cleared its end time.
void HapticsLibrary::SetApplicationFocus(bool focused) {
    if (!focused) {
        Stop();
    }
    _focused = focused;
}

} // namespace quillora
