#include "engine/core/math/MathUtils.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float MinSmoothTime = 0.0001f;
// Coefficients of the polynomial that stands in for exp(-x) in the critically damped spring.
constexpr float ExpTerm2 = 0.48f;
constexpr float ExpTerm3 = 0.235f;

} // namespace

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current; // a paused frame neither moves nor disturbs the velocity
    }
    smoothTime = std::fmax(MinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + ExpTerm2 * x * x + ExpTerm3 * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float reachable = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = reachable + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {
        output = target; // never overshoot
        currentVelocity = (output - target) / deltaTime;
    }
    return output;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, Time::DeltaTime());
}

} // namespace engine
