#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/navigation/ObstacleAvoidanceType.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class NavMeshAgent;
class NavMeshObstacle;
class Rigidbody;
} // namespace engine

namespace stowly {

class INavMeshCharacter;
class IPathGenerator;

/// Walks one character over the navigation surface: plans with a path generator, lets the engine's agent carry the
/// object while it turns the character itself, crosses off-mesh links at walking speed, and frees a character that
/// stopped moving (first by dropping avoidance, then by placing it at the destination). While it walks, the
/// character's own obstacle is off. Lives on the character's object beside an `INavMeshCharacter`. Main thread only.
class NavMeshCharacterAgent final : public engine::Component {
public:
    /// How fast the facing follows the walking direction: the share of the way covered per second.
    static constexpr float RotationSpeed = 8.0f;
    /// A walk that covers less than `StuckDistance` in `StuckWindow` seconds counts as stuck.
    static constexpr float StuckWindow = 0.3f;
    static constexpr float StuckDistance = 0.1f;
    static constexpr float AgentAcceleration = 100.0f;
    static constexpr float AgentStoppingDistance = 0.1f;

    /// "_agent", "_agentObstacle", "_enableKinematicWhenMove", "_obstacleAvoidanceType".
    static void Describe(engine::TypeBuilder<NavMeshCharacterAgent>& type);

    /// Whether the character's rigid body turns kinematic while it walks; the walk's end gives back the flag it had.
    bool EnableKinematicWhenMove() const { return _enableKinematicWhenMove; }
    void SetEnableKinematicWhenMove(bool enable) { _enableKinematicWhenMove = enable; }
    /// The avoidance that walks use; setting it also sets the engine agent's at once.
    engine::ObstacleAvoidanceType ObstacleAvoidanceType() const { return _obstacleAvoidanceType; }
    void SetObstacleAvoidanceType(engine::ObstacleAvoidanceType type);
    /// A walk started with `MoveTo` is running.
    bool IsAIMoving() const;

    /// The engine agent that carries the object (null before creation).
    engine::NavMeshAgent* Agent() const { return _agent.Get(); }

    /// Stops any walk and puts the character at the surface point nearest to `point`.
    void Warp(const engine::Vector3& point);
    /// Ends the running walk where the character stands; it stays.
    void StopMoving();
    /// Stops any walk and starts one to `point` that this agent owns; a `speed` ≤ 0 walks at the character's own
    /// speed. A point that can't be reached leaves the character standing at once.
    void MoveTo(std::shared_ptr<IPathGenerator> pathGenerator, engine::Vector3 point, float speed);
    /// The same walk as a routine for the caller to run and await (not kept as this agent's walk). It ends early,
    /// doing nothing more, when the agent dies.
    engine::Routine MoveToRoutine(std::shared_ptr<IPathGenerator> pathGenerator, engine::Vector3 point, float speed);
    /// Moves the character by `offset` at once, facing it; drops the path.
    void StepMove(const engine::Vector3& offset);
    /// The direction that the facing turns towards: `direction` flattened and normalised (zero stays zero).
    void SetTargetDirection(const engine::Vector3& direction);
    /// Forgets both the facing's target and its current direction.
    void ResetDirection();
    /// Turns the facing one frame's share towards the target direction, and the object with it.
    void UpdateDirection();

protected:
    void HandleCreated() override;

private:
    static engine::Routine MoveRoutine(engine::Ref<NavMeshCharacterAgent> self,
                                       std::shared_ptr<IPathGenerator> pathGenerator, engine::Vector3 point,
                                       float speed);
    static engine::Routine WrappedMoveRoutine(engine::Ref<NavMeshCharacterAgent> self,
                                              std::shared_ptr<IPathGenerator> pathGenerator, engine::Vector3 point,
                                              float speed);
    static engine::Routine CrossLinkRoutine(engine::Ref<NavMeshCharacterAgent> self);
    bool BeginMovement(IPathGenerator& pathGenerator, const engine::Vector3& point, float speed);
    void FinalizeMovement();
    void SetObstacleActive(bool active);
    void HoldRigidbodyStill();
    void ReleaseRigidbody();
    float ResolveSpeed(float speed) const;
    INavMeshCharacter* Character() const;

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::NavMeshObstacle> _agentObstacle;
    bool _enableKinematicWhenMove = false;
    engine::ObstacleAvoidanceType _obstacleAvoidanceType = engine::ObstacleAvoidanceType::HighQuality;
    engine::RoutineHandle _movingRoutine;
    engine::Vector3 _targetDirection;
    engine::Vector3 _direction;
    engine::Ref<engine::Component> _character; // the component that is the INavMeshCharacter
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _isKinematicRigidbody = false; // the body's own flag, kept while a walk holds it kinematic
    bool _holdsRigidbody = false;       // a walk changed the flag and owes it back
};

} // namespace stowly
