#pragma once

#include <cstdint>

namespace engine {

/// The device's vibration motor, through the first haptic device that can rumble. A machine without one (a desktop,
/// the driver, the tests) has no motor: every call then does nothing and says so, quietly. The device is looked for
/// once, at the first call. Main thread only.
class Haptics {
public:
    Haptics() = delete;

    /// Whether a motor was found.
    static bool IsAvailable();
    /// Vibrates for `milliseconds` (at least 1) at `strength` in [0, 1] (clamped), replacing a vibration under way.
    /// False when there is no motor or the device refused.
    static bool Vibrate(std::int64_t milliseconds, float strength);
    /// Ends a vibration under way; nothing without one.
    static void Stop();
    /// Lets the device go; the next call looks for one again.
    static void Close();
};

} // namespace engine
