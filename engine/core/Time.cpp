/*
 * Keeps the game's clock values in one function-local record that the accessors read and the
 * setters change. `BeginFrame` moves the frame clocks forward, so they hold still between its
 * calls, while real time is read afresh through a replaceable function.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

double SteadyClock() {
    // The first call fixes the origin, so that call reads about zero and later ones count from it.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Clocks {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double timeSinceStart = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = -1;
    Time::RealClock realClock = &SteadyClock;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

} // namespace

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return State().timeSinceStart;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().realClock();
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step positive: 0 or a negative length becomes 0.0001.
    State().fixedDeltaTime = std::max(seconds, 0.0001f);
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
void Time::SetRealClock(RealClock clock) {
    // Null restores the default, so `RealtimeSinceStartup` can call the pointer unchecked.
    State().realClock = clock != nullptr ? clock : &SteadyClock;
}

void Time::BeginFrame(double unscaledSeconds) {
    Clocks& clocks = State();
    // Clamped before scaling, so at scale 2 a 0.5 s stall gives 0.1 unscaled and 0.2 scaled
    // seconds.
    const double unscaled = std::clamp(unscaledSeconds, 0.0, MaximumDeltaTime);
    clocks.unscaledTime += unscaled;
    clocks.unscaledDeltaTime = static_cast<float>(unscaled);
    clocks.deltaTime = static_cast<float>(unscaled * clocks.timeScale);
    clocks.timeSinceStart += unscaled * clocks.timeScale;
    ++clocks.frameCount;
}

} // namespace engine
