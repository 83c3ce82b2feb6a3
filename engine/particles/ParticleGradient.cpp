/*
 * Evaluates a tint by the same key search as `ParticleCurve::Evaluate`, blending colours instead
 * of numbers.
 */
#include "engine/particles/ParticleGradient.h"

#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {

Color ParticleGradient::Evaluate(float lifeFraction) const {
    if (keys.empty()) {
        return Color::White();
    }
    if (lifeFraction <= keys.front().time) {
        return keys.front().color;
    }
    // Relies on the keys being sorted by time, as the first match wins. Of two keys sharing a
    // time, the earlier holds at that time and the later just after it.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (lifeFraction <= keys[i].time) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            return Color::Lerp(from.color, to.color, InverseLerp(from.time, to.time, lifeFraction));
        }
    }
    return keys.back().color;
}

void ParticleGradient::Key::Describe(TypeBuilder<Key>& type) {
    type.Field("time", &Key::time);
    type.Field("color", &Key::color);
}

void ParticleGradient::Describe(TypeBuilder<ParticleGradient>& type) {
    type.Field("keys", &ParticleGradient::keys);
}

} // namespace engine
