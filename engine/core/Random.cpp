/*
 * Every call forwards to one shared generator, so all callers advance a single sequence: one extra
 * draw anywhere shifts each later result until the seed or state is set again.
 */
#include "engine/core/Random.h"

namespace engine {

RandomGenerator& Random::Stream() {
    // Built on the first call, so code that draws during static initialisation still finds a
    // seeded stream.
    static RandomGenerator stream;
    return stream;
}

void Random::SetSeed(std::uint32_t seed) {
    Stream().SetSeed(seed);
}

RandomState Random::State() {
    return Stream().State();
}

void Random::SetState(const RandomState& state) {
    Stream().SetState(state);
}

float Random::Value() {
    return Stream().Value();
}

float Random::Range(float min, float max) {
    return Stream().Range(min, max);
}

int Random::Range(int min, int max) {
    return Stream().Range(min, max);
}

Vector2 Random::InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}

Vector3 Random::InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}

Vector3 Random::OnUnitSphere() {
    return Stream().OnUnitSphere();
}

Quaternion Random::RotationUniform() {
    return Stream().RotationUniform();
}

} // namespace engine
