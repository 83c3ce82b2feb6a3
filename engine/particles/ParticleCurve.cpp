/*
 * Evaluates a multiplier by finding the first key at or after the given fraction and blending from
 * the key before it.
 */
#include "engine/particles/ParticleCurve.h"

#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {

float ParticleCurve::Evaluate(float lifeFraction) const {
    if (keys.empty()) {
        return 1.0f;
    }
    if (lifeFraction <= keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (lifeFraction <= keys[i].time) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            // The fraction is past `from.time` here, so the span is never zero. Keys (0, 1) and
            // (0.5, 0) give 0.5 at 0.25.
            return Lerp(from.value, to.value, InverseLerp(from.time, to.time, lifeFraction));
        }
    }
    return keys.back().value;
}

void ParticleCurve::Key::Describe(TypeBuilder<Key>& type) {
    type.Field("time", &Key::time);
    type.Field("value", &Key::value);
}

void ParticleCurve::Describe(TypeBuilder<ParticleCurve>& type) {
    type.Field("keys", &ParticleCurve::keys);
}

} // namespace engine
