#pragma once

#include <cstdint>

namespace quillora {

/// A small haptics library over the device's vibration motor: preset patterns, shaped pulses and one held pattern
/// whose level can change while it plays, a global switch, and a pause while the application is out of focus. It
/// plays nothing until `Initialize`. The device layer's motor controls its strength but has one frequency, so
/// frequencies are kept with what plays and do not change what is felt. Main thread only.
class HapticsLibrary {
public:
    /// The library's ready-made patterns.
    enum class Preset {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact
    };

    /// The motor the library drives: whether there is one, a vibration of some milliseconds at a strength in [0, 1]
    /// (replacing one under way), and the end of a vibration.
    struct Motor {
        bool (*isAvailable)() = nullptr;
        bool (*vibrate)(std::int64_t milliseconds, float strength) = nullptr;
        void (*stop)() = nullptr;
    };

    /// The device's own motor (`engine::Haptics`).
    static Motor DeviceMotor();

    HapticsLibrary() : HapticsLibrary(DeviceMotor()) {}
    explicit HapticsLibrary(Motor motor) : _motor(motor) {}

    /// Puts another motor behind the library; what plays now is stopped first.
    void SetMotor(Motor motor);

    /// Looks for the motor once; until then nothing plays and advanced requirements are not met.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    /// The global switch (on at creation): off stops what plays and keeps everything silent.
    bool HapticsEnabled() const { return _enabled; }
    void SetHapticsEnabled(bool enabled);

    /// Whether the device can play shaped pulses and held patterns: once initialised, a motor with strength control.
    bool MeetsAdvancedRequirements() const;

    void PlayPreset(Preset preset);
    /// A short pulse at `amplitude` in [0, 1] (clamped).
    void PlayEmphasis(float amplitude, float frequency);
    /// Holds a vibration at `amplitude` for `duration` seconds.
    void PlayConstant(float amplitude, float frequency, float duration);
    /// Changes the level of the held pattern for the rest of its time; nothing when none plays.
    void SetClipLevel(float amplitude);
    /// Changes the frequency shift of the held pattern; nothing when none plays.
    void SetClipFrequencyShift(float shift);
    /// Whether a held pattern plays now.
    bool IsClipPlaying() const;
    /// The level and frequency shift of the held pattern, as last set.
    float ClipLevel() const { return _clipLevel; }
    float ClipFrequencyShift() const { return _clipFrequencyShift; }
    /// Ends whatever plays.
    void Stop();

    /// Losing focus stops what plays and keeps the library silent until focus comes back.
    void SetApplicationFocus(bool focused);

private:
    bool CanPlay() const;
    void Vibrate(double seconds, float strength);

    Motor _motor;
    bool _initialized = false;
    bool _motorFound = false;
    bool _enabled = true;
    bool _focused = true;
    double _clipEnd = 0.0; // real seconds since start
    float _clipLevel = 0.0f;
    float _clipFrequencyShift = 0.0f;
};

} // namespace quillora
