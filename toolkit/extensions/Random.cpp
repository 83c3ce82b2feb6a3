/*
 * Builds random vectors from single draws on the engine's shared stream, so the order and number
 * of draws affect whatever draws next.
 */
#include "toolkit/extensions/Random.h"

#include "engine/core/Random.h"

namespace zorn {

engine::Vector3 Random::Vector3(const engine::Vector3& from, const engine::Vector3& to) {
    const float x = engine::Random::Range(from.x, to.x);
    const float y = engine::Random::Range(from.y, to.y);
    const float z = engine::Random::Range(from.z, to.z);
    return {x, y, z};
}

engine::Vector3 Random::Vector3(float min, float max, bool sameForAllAxes) {
    // The flag also decides how far the stream advances: one draw here, three below.
    if (sameForAllAxes) {
        const float value = engine::Random::Range(min, max);
        return {value, value, value};
    }
    const float x = engine::Random::Range(min, max);
    const float y = engine::Random::Range(min, max);
    const float z = engine::Random::Range(min, max);
    return {x, y, z};
}

} // namespace zorn
