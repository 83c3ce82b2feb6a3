#include "app/ComponentTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/types/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace nookwise {
namespace {

void RegisterEngineTypes() {
    using namespace engine;
    Types::Register<Collider>("Collider");
    Types::Register<BoxCollider>("BoxCollider");
    Types::Register<SphereCollider>("SphereCollider");
    Types::Register<CapsuleCollider>("CapsuleCollider");
    Types::Register<MeshCollider>("MeshCollider");
    Types::Register<Animator>("Animator");
    Types::Register<ParticleSystem>("ParticleSystem");
}

} // namespace

void RegisterComponentTypes() {
    RegisterEngineTypes();
}

} // namespace nookwise
