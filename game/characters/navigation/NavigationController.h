#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/navigation/ObstacleAvoidanceType.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class SceneObject;
} // namespace engine

namespace stowly {

class INavMeshCharacter;
class IPathGenerator;
class NavMeshCharacterAgent;

/// Where a map walks its characters: hands each one a mover set up alike and plans their ways with one path
/// generator (a `SimplePathGenerator` unless another is given). Main thread only.
class NavigationController final : public engine::Component {
public:
    NavigationController();

    /// "_enableKinematicWhenMove", "_obstacleAvoidanceType".
    static void Describe(engine::TypeBuilder<NavigationController>& type);

    bool EnableKinematicWhenMove() const { return _enableKinematicWhenMove; }
    void SetEnableKinematicWhenMove(bool enable) { _enableKinematicWhenMove = enable; }
    engine::ObstacleAvoidanceType ObstacleAvoidanceType() const { return _obstacleAvoidanceType; }
    void SetObstacleAvoidanceType(engine::ObstacleAvoidanceType type) { _obstacleAvoidanceType = type; }
    const std::shared_ptr<IPathGenerator>& PathGenerator() const { return _pathGenerator; }
    void SetPathGenerator(std::shared_ptr<IPathGenerator> generator) { _pathGenerator = std::move(generator); }

    /// The object's mover; with none and `createIfNotExists`, a new one (the object's own navigation obstacle is
    /// switched off first); else null.
    NavMeshCharacterAgent* GetAgent(engine::SceneObject& object, bool createIfNotExists);
    /// The character's mover, remembered on the character once found or made.
    NavMeshCharacterAgent* GetAgent(INavMeshCharacter& character, bool createIfNotExists);
    /// Gives the mover this controller's kinematic switch and avoidance.
    void SetupAgent(NavMeshCharacterAgent& agent) const;
    /// Tells a path generator that caches obstacles to forget them.
    void ResetObstacles();
    /// Starts the character's walk to `point` (world); a `speed` ≤ 0 walks at the character's own speed.
    void MoveCharacterTo(INavMeshCharacter& character, const engine::Vector3& point, float speed);
    /// The same walk as a routine that the caller runs and awaits; it ends on arrival, failure or the stuck fix.
    engine::Routine MoveCharacterToRoutine(INavMeshCharacter& character, const engine::Vector3& point, float speed);
    /// Ends the character's walk where it stands; nothing when it has no mover.
    void StopCharacterMovement(INavMeshCharacter& character);

private:
    bool _enableKinematicWhenMove = false;
    engine::ObstacleAvoidanceType _obstacleAvoidanceType = engine::ObstacleAvoidanceType::HighQuality;
    std::shared_ptr<IPathGenerator> _pathGenerator;
};

} // namespace stowly
