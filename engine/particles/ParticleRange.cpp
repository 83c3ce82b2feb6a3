/*
 * Draws the start values `ParticleSystem::EmitOne` asks for; a range of 2 to 2 gives 2 and leaves
 * `random` untouched.
 */
#include "engine/particles/ParticleRange.h"

#include "engine/core/RandomGenerator.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {

float ParticleRange::Draw(RandomGenerator& random) const {
    return min == max ? min : random.Range(min, max);
}

void ParticleRange::Describe(TypeBuilder<ParticleRange>& type) {
    type.Field("min", &ParticleRange::min);
    type.Field("max", &ParticleRange::max);
}

} // namespace engine
