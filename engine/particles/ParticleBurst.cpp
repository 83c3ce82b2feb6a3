/*
 * Binds the burst's five values to field names; `ParticleSystem::FireBursts` turns them into
 * moments within a cycle and emits there.
 */
#include "engine/particles/ParticleBurst.h"

#include "engine/core/types/TypeBuilder.h"

namespace engine {

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
    type.Field("cycles", &ParticleBurst::cycles);
    type.Field("interval", &ParticleBurst::interval);
    type.Field("probability", &ParticleBurst::probability);
}

} // namespace engine
