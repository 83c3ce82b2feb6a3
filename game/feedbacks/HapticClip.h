#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// An authored haptic pattern of the haptics library: one held vibration at a strength and frequency. Empty (a
/// duration of 0 or less) means the feedback has no clip and falls back to its haptic kind.
class HapticClip {
public:
    /// Stored as "_amplitude" (0 to 1), "_frequency" (0 to 1) and "_duration" (seconds).
    static void Describe(engine::TypeBuilder<HapticClip>& type);

    HapticClip() = default;
    HapticClip(float amplitude, float frequency, float duration)
        : _amplitude(amplitude), _frequency(frequency), _duration(duration) {}

    bool IsEmpty() const { return _duration <= 0.0f; }
    float Amplitude() const { return _amplitude; }
    float Frequency() const { return _frequency; }
    /// Seconds the vibration is held.
    float Duration() const { return _duration; }

private:
    float _amplitude = 0.5f;
    float _frequency = 0.5f;
    float _duration = 0.0f;
};

} // namespace stowly
