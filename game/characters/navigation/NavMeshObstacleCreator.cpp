/*
 * Builds navigation obstacles from box colliders in a single pass at scene start. The start
 * handler settles which colliders to use, the creation step drops destroyed ones and picks an
 * object to carry each obstacle, and a virtual shaping step copies the collider's box onto it.
 */
#include "game/characters/navigation/NavMeshObstacleCreator.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"

namespace stowly {
namespace {

const char* const ObstacleObjectName = "Obstacle";

} // namespace

void NavMeshObstacleCreator::Describe(engine::TypeBuilder<NavMeshObstacleCreator>& type) {
    type.Field("_colliders", &NavMeshObstacleCreator::_colliders);
}

void NavMeshObstacleCreator::HandleStarted() {
    // Only an empty list falls back to the object's own colliders. A list whose entries have all
    // been destroyed is not empty, so it yields no obstacle.
    if (_colliders.empty()) {
        std::vector<engine::BoxCollider*> own;
        GetSceneObject().GetComponents(own);
        _colliders.assign(own.begin(), own.end());
    }
    CreateObstacles();
}

void NavMeshObstacleCreator::CreateObstacles() {
    std::vector<engine::BoxCollider*> colliders;
    for (const auto& collider : _colliders) {
        if (engine::BoxCollider* alive = collider.Get()) {
            colliders.push_back(alive);
        }
    }
    // Counts live colliders, not listed ones: three entries with two destroyed take this branch.
    if (colliders.size() == 1) {
        engine::BoxCollider& collider = *colliders.front();
        SetupObstacle(collider.GetSceneObject().AddComponent<engine::NavMeshObstacle>(), collider);
        return;
    }
    for (engine::BoxCollider* collider : colliders) {
        // A child with an identity pose shares the collider's local space, so its centre and size carry over.
        engine::SceneObject& holder = collider->GetSceneObject().CreateChild(ObstacleObjectName);
        SetupObstacle(holder.AddComponent<engine::NavMeshObstacle>(), *collider);
    }
}

void NavMeshObstacleCreator::SetupObstacle(engine::NavMeshObstacle& obstacle, const engine::BoxCollider& collider) {
    obstacle.SetCarving(true);
    obstacle.SetShape(engine::NavMeshObstacleShape::Box);
    obstacle.SetCenter(collider.Center());
    obstacle.SetSize(collider.Size());
}

} // namespace stowly
