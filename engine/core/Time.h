#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, advanced once a frame by the frame loop. Scaled time follows `TimeScale`; unscaled time is the
/// frame time at scale 1; real time is the wall clock since start (in the driver, the simulated clock). All in seconds.
class Time {
public:
    /// Scaled seconds of the current frame (0 while the scale is 0).
    static float DeltaTime();
    /// Seconds of the current frame at scale 1.
    static float UnscaledDeltaTime();
    /// Scaled seconds since start, at the beginning of this frame.
    static double TimeSinceStart();
    /// Unscaled seconds since start, at the beginning of this frame.
    static double UnscaledTime();
    /// Real seconds since start, read now (not frozen within a frame).
    static double RealtimeSinceStartup();
    /// Frames begun since start; the first frame is 1.
    static std::int64_t FrameCount();

    static float TimeScale();
    /// Negative scales are taken as 0.
    static void SetTimeScale(float scale);

    /// Length of one fixed physics step, scaled seconds.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    /// The target frame rate that the application asks for; the window's loop honours it, the driver ignores it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Frame loop only: starts a frame that lasted `unscaledSeconds` (clamped to a tenth of a second).
    static void BeginFrame(double unscaledSeconds);

    /// Frame loop only: where real time comes from. The default reads the steady clock; the driver installs its
    /// simulated clock. The function returns seconds since start.
    using RealClock = double (*)();
    static void SetRealClock(RealClock clock);

    /// The longest frame that game time advances by, so that a stall doesn't launch everything at once.
    static constexpr double MaximumDeltaTime = 0.1;
};

} // namespace engine
