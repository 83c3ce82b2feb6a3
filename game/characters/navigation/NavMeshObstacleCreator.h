#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class BoxCollider;
class NavMeshObstacle;
} // namespace engine

namespace stowly {

/// Cuts the footprints of box colliders (a building, a fence) out of the navigation surface when the scene starts:
/// one carving obstacle per collider, on the collider's object when there is one collider, else on a child
/// "Obstacle" of each collider. Without listed colliders it takes its object's own.
class NavMeshObstacleCreator : public engine::Component {
public:
    /// "_colliders".
    static void Describe(engine::TypeBuilder<NavMeshObstacleCreator>& type);

    /// Makes the obstacles for the listed colliders; nothing for none.
    void CreateObstacles();

protected:
    void HandleStarted() override;
    /// Shapes one obstacle after its collider: carving, a box of the collider's centre and size.
    virtual void SetupObstacle(engine::NavMeshObstacle& obstacle, const engine::BoxCollider& collider);

private:
    std::vector<engine::Ref<engine::BoxCollider>> _colliders;
};

} // namespace stowly
