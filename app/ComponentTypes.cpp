#include "app/ComponentTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/types/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/ShelfArea.h"
#include "game/items/places/ShelfHole.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/Room.h"

namespace nookwise {
namespace {

using engine::Types;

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

void RegisterPlacementTypes() {
    using namespace stowly;
    Types::Register<SnapSettings>("SnapSettings");
    Types::Register<SnapSettings::BestSnapWeights>("SnapSettings.BestSnapWeights");
    Types::Register<AbstractTargetPlace>("AbstractTargetPlace");
    Types::Register<AbstractShelf>("AbstractShelf");
    Types::Register<GridShelf>("GridShelf");
    Types::Register<ShelfArea>("ShelfArea");
    Types::Register<ShelfHole>("ShelfHole");
    Types::Register<StuffTargetPlaces>("StuffTargetPlaces");
    Types::Register<Stuff>("Stuff");
    Types::Register<Door>("Door");
    Types::Register<Room>("Room");
}

} // namespace

void RegisterComponentTypes() {
    // Masks are built from layer names, so the names come before any type that reads them.
    stowly::GameLayers::Define();
    RegisterEngineTypes();
    RegisterPlacementTypes();
}

} // namespace nookwise
