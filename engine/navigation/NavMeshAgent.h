#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/ObstacleAvoidanceType.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class NavMeshAgentState;
class NavMeshSurfaceData;

/// The off-mesh link that an agent stands on: where it started crossing and where the link lands.
struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos;
    Vector3 endPos;
};

/// Walks its object over the navigation surface: to a destination along a path, at `Speed` with `Acceleration`,
/// stopping `StoppingDistance` short, steering around other agents by its avoidance quality. Agents step in the
/// frame loop after the particles (Update, order 500), in the order they were made. The object's position follows
/// the agent while `UpdatePosition` is set, its rotation while `UpdateRotation` is set. Main thread only.
///
/// A path is planned at the agent step after `SetDestination`, so `PathPending` holds until then. Reaching an
/// off-mesh link, the agent crosses it by itself when `AutoTraverseOffMeshLink` is set; otherwise it halts at its
/// start with `IsOnOffMeshLink` until the caller moves the object across and calls `CompleteOffMeshLink`.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    /// "speed", "acceleration", "angularSpeed", "stoppingDistance", "radius", "height", "obstacleAvoidanceType",
    /// "autoTraverseOffMeshLink", "updatePosition", "updateRotation".
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    /// World units per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// World units per second squared.
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    /// Degrees per second at which the object turns to its walking direction (with `UpdateRotation`).
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degrees) { _angularSpeed = degrees; }
    /// The agent counts as arrived this near to its destination, world units.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    ObstacleAvoidanceType GetObstacleAvoidanceType() const { return _avoidance; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType type) { _avoidance = type; }
    bool AutoTraverseOffMeshLink() const { return _autoTraverseOffMeshLink; }
    void SetAutoTraverseOffMeshLink(bool automatic) { _autoTraverseOffMeshLink = automatic; }
    bool UpdatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool update) { _updatePosition = update; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    /// Puts the agent at the surface point nearest to `position` (and its object there, with `UpdatePosition`),
    /// dropping its path and speed; false when no surface lies near, and the agent then stays off the surface.
    bool Warp(const Vector3& position);
    /// Plans a path from where the agent stands to `target` now, without walking it; false when there is none.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    /// Asks to walk to `target`, planned at the next agent step; false when the agent is off the surface.
    bool SetDestination(const Vector3& target);
    /// Walks the given path (its last corner is the destination); false for an invalid path.
    bool SetPath(const NavMeshPath& path);
    /// Drops the path and stops where the agent stands (its speed brakes to zero).
    void ResetPath();
    /// Moves the agent by `offset` over the surface at once, sliding along its edges; the path stays.
    void Move(const Vector3& offset);
    /// Leaves a link that the agent halted on, at the link's end, and walks on.
    void CompleteOffMeshLink();

    /// A destination was set and its path isn't planned yet.
    bool PathPending() const;
    /// It walks a path that it hasn't finished.
    bool HasPath() const;
    /// Along the path from the agent to its destination, world units; 0 without a path, infinity while pending.
    float RemainingDistance() const;
    Vector3 Destination() const;
    /// World units per second, as it walks now.
    Vector3 Velocity() const;
    /// Where the agent stands on the surface (the object's position follows it with `UpdatePosition`).
    Vector3 NextPosition() const;
    bool IsOnNavMesh() const;
    bool IsOnOffMeshLink() const;
    OffMeshLinkData CurrentOffMeshLinkData() const;

    /// For the navigation module's step: walks every agent by the frame's time.
    static void StepAll(float deltaSeconds);

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Step(float deltaSeconds, const NavMeshSurfaceData& data, const std::vector<NavMeshAgent*>& agents);
    void Plan(const NavMeshSurfaceData& data);
    void FollowCorners(const NavMeshSurfaceData& data);
    void WalkPath(float deltaSeconds, const NavMeshSurfaceData& data, const std::vector<NavMeshAgent*>& agents);
    void CrossLink(float deltaSeconds);
    Vector3 Avoid(const Vector3& desired, const std::vector<NavMeshAgent*>& agents) const;
    void WritePose(float deltaSeconds);
    void Arrive();

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    ObstacleAvoidanceType _avoidance = ObstacleAvoidanceType::HighQuality;
    bool _autoTraverseOffMeshLink = true;
    bool _updatePosition = true;
    bool _updateRotation = true;
    std::unique_ptr<NavMeshAgentState> _state;
};

} // namespace engine
