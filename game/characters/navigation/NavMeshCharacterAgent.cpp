/*
 * Walks a character to a point with a coroutine that watches the engine's agent frame by frame.
 * MoveTo and MoveToRoutine both stop the current walk, then run MoveRoutine: BeginMovement sets up
 * agent, obstacle, body and animation, the loop turns the character and checks for arrival or
 * standstill, and FinalizeMovement undoes the setup. Coroutines hold the component through a Ref
 * and test it again after waiting, because it may die between frames.
 */
#include "game/characters/navigation/NavMeshCharacterAgent.h"

#include <algorithm>

#include "engine/async/Routines.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/navigation/INavMeshCharacter.h"
#include "game/characters/navigation/IPathGenerator.h"

namespace stowly {
namespace {

engine::Vector3 Flat(const engine::Vector3& v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

void NavMeshCharacterAgent::Describe(engine::TypeBuilder<NavMeshCharacterAgent>& type) {
    type.Field("_agent", &NavMeshCharacterAgent::_agent);
    type.Field("_agentObstacle", &NavMeshCharacterAgent::_agentObstacle);
    type.Field("_enableKinematicWhenMove", &NavMeshCharacterAgent::_enableKinematicWhenMove);
    type.Field("_obstacleAvoidanceType", &NavMeshCharacterAgent::_obstacleAvoidanceType);
}

void NavMeshCharacterAgent::HandleCreated() {
    engine::SceneObject& object = GetSceneObject();
    for (const auto& component : object.Components()) {
        // The interface isn't a component type, so each component is tested by cast and the first
        // match wins.
        if (dynamic_cast<INavMeshCharacter*>(component.get()) != nullptr) {
            _character = component.get();
            break;
        }
    }
    // An authored agent comes first, then one already on the object, and only then is a new one
    // added.
    if (!_agent) {
        engine::NavMeshAgent* own = object.GetComponent<engine::NavMeshAgent>();
        _agent = own != nullptr ? own : &object.AddComponent<engine::NavMeshAgent>();
    }
    engine::NavMeshAgent& agent = *_agent;
    agent.SetAcceleration(AgentAcceleration);
    agent.SetStoppingDistance(AgentStoppingDistance);
    if (INavMeshCharacter* character = Character()) {
        _rigidbody = character->GetRigidbody();
        agent.SetSpeed(character->AgentSpeed());
        agent.SetRadius(character->AgentRadius());
        agent.SetHeight(character->AgentHeight());
    }
    // Starts the agent from where the object stands, after its size has been set.
    agent.Warp(GetTransform().Position());
    if (!_agentObstacle) {
        _agentObstacle = object.GetComponent<engine::NavMeshObstacle>();
    }
}

INavMeshCharacter* NavMeshCharacterAgent::Character() const {
    return dynamic_cast<INavMeshCharacter*>(_character.Get());
}

void NavMeshCharacterAgent::SetObstacleAvoidanceType(engine::ObstacleAvoidanceType type) {
    _obstacleAvoidanceType = type;
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetObstacleAvoidanceType(type);
    }
}

bool NavMeshCharacterAgent::IsAIMoving() const {
    return engine::Routines::IsRunning(_movingRoutine);
}

void NavMeshCharacterAgent::Warp(const engine::Vector3& point) {
    StopMoving();
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->Warp(point);
    }
}

void NavMeshCharacterAgent::StopMoving() {
    // Only a walk started by MoveTo has a handle to stop; the cleanup below runs either way.
    if (_movingRoutine) {
        engine::Routines::Stop(_movingRoutine);
        _movingRoutine = {};
    }
    FinalizeMovement();
}

float NavMeshCharacterAgent::ResolveSpeed(float speed) const {
    // With a character speed of 2.2, a request of 3 gives 3, while 0 or -1 gives 2.2. Without a
    // character the result is 0, and BeginMovement then leaves the agent's speed as it is.
    if (speed > 0.0f) {
        return speed;
    }
    const INavMeshCharacter* character = Character();
    return character != nullptr ? character->AgentSpeed() : 0.0f;
}

void NavMeshCharacterAgent::MoveTo(std::shared_ptr<IPathGenerator> pathGenerator, engine::Vector3 point, float speed) {
    // Must come before the start: the cleanup clears `_movingRoutine` and would wipe the new
    // walk's handle.
    StopMoving();
    _movingRoutine = engine::Routines::Start(*this, MoveRoutine(engine::Ref<NavMeshCharacterAgent>(this),
                                                                std::move(pathGenerator), point, ResolveSpeed(speed)));
}

engine::Routine NavMeshCharacterAgent::MoveToRoutine(std::shared_ptr<IPathGenerator> pathGenerator,
                                                     engine::Vector3 point, float speed) {
    return WrappedMoveRoutine(engine::Ref<NavMeshCharacterAgent>(this), std::move(pathGenerator), point, speed);
}

engine::Routine NavMeshCharacterAgent::WrappedMoveRoutine(engine::Ref<NavMeshCharacterAgent> self,
                                                          std::shared_ptr<IPathGenerator> pathGenerator,
                                                          engine::Vector3 point, float speed) {
    if (!self) {
        co_return;
    }
    self->StopMoving();
    const float resolved = self->ResolveSpeed(speed);
    co_await MoveRoutine(self, std::move(pathGenerator), point, resolved);
}

bool NavMeshCharacterAgent::BeginMovement(IPathGenerator& pathGenerator, const engine::Vector3& point, float speed) {
    engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr) {
        return false;
    }
    // The character's own obstacle goes off before the path is planned, so that it can't stand in
    // its own way.
    SetObstacleActive(false);
    agent->SetEnabled(true);
    // Links are crossed by CrossLinkRoutine and the facing is turned by UpdateDirection, so the
    // agent must do neither itself.
    agent->SetAutoTraverseOffMeshLink(false);
    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(false);
    // Set anew for each walk, because a stuck walk may have switched the agent's avoidance off.
    agent->SetObstacleAvoidanceType(_obstacleAvoidanceType);
    if (speed > 0.0f) {
        agent->SetSpeed(speed);
    }
    // The path is only tested for existence here; the agent is sent to the point by SetDestination
    // below. On failure the obstacle is already off, so the cleanup has to run to turn it on
    // again.
    if (!pathGenerator.GeneratePath(*agent, point)) {
        FinalizeMovement();
        return false;
    }
    HoldRigidbodyStill();
    // The last cleanup left `_direction` at zero. Blending from zero would point straight at the
    // target on the first step, so the turn starts from the present facing.
    _direction = GetTransform().Forward();
    if (INavMeshCharacter* character = Character()) {
        character->Walk();
    }
    agent->SetDestination(point);
    return true;
}

engine::Routine NavMeshCharacterAgent::MoveRoutine(engine::Ref<NavMeshCharacterAgent> self,
                                                   std::shared_ptr<IPathGenerator> pathGenerator, engine::Vector3 point,
                                                   float speed) {
    if (!self || pathGenerator == nullptr || !self->BeginMovement(*pathGenerator, point, speed)) {
        co_return;
    }
    engine::Vector3 previous = self->GetTransform().Position();
    engine::Vector3 last = previous;
    float timer = 0.0f;
    int fixes = 0;
    while (self && self->_agent) {
        engine::NavMeshAgent& agent = *self->_agent;
        // All three tests are needed: a path still being computed is no arrival, and neither is a
        // lost path far from the goal. In that last case the loop goes on until the stuck check
        // ends it.
        if (!agent.PathPending() && !agent.HasPath() && agent.RemainingDistance() < agent.StoppingDistance()) {
            break;
        }
        const engine::Vector3 position = self->GetTransform().Position();
        if (position != previous) {
            self->SetTargetDirection(position - previous);
            self->UpdateDirection();
            previous = position;
        }
        timer += engine::Time::DeltaTime();
        if (timer >= StuckWindow) {
            if (engine::Vector3::Distance(position, last) < StuckDistance) {
                // `fixes` isn't reset during a walk, so the two stuck windows needn't be
                // consecutive. A character blocked from the start loses avoidance after about 0.3
                // s and is placed at the point after about 0.6 s.
                if (fixes > 0) {
                    agent.Warp(point);
                    self->FinalizeMovement();
                    co_return;
                }
                agent.SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::None);
                ++fixes;
            }
            timer = 0.0f;
            last = position;
        }
        if (agent.IsOnOffMeshLink()) {
            co_await CrossLinkRoutine(self);
        } else {
            co_await engine::Routines::NextFrame();
        }
    }
    if (self) {
        self->FinalizeMovement();
    }
}

engine::Routine NavMeshCharacterAgent::CrossLinkRoutine(engine::Ref<NavMeshCharacterAgent> self) {
    engine::NavMeshAgent& agent = *self->_agent;
    const engine::Vector3 start = self->GetTransform().Position();
    const engine::Vector3 end = agent.CurrentOffMeshLinkData().endPos;
    const float speed = agent.Speed();
    // A link 4.4 units long at speed 2.2 takes 2 s. A speed of 0 gives duration 0, which avoids
    // the division, skips the loop and completes the link at once.
    const float duration = speed > 0.0f ? engine::Vector3::Distance(start, end) / speed : 0.0f;
    float time = 0.0f;
    self->SetTargetDirection(end - start);
    while (time < duration) {
        time += engine::Time::DeltaTime();
        // The last frame usually overshoots, say 2.03 s of 2 s; the clamp makes it land exactly on
        // the end.
        self->GetTransform().SetPosition(engine::Vector3::Lerp(start, end, std::clamp(time / duration, 0.0f, 1.0f)));
        self->UpdateDirection();
        co_await engine::Routines::NextFrame();
        // The component or its agent may have died during the wait, so both are checked before the
        // next use.
        if (!self || !self->_agent) {
            co_return;
        }
    }
    self->_agent->CompleteOffMeshLink();
}

// Also runs when no walk was under way, as from Warp or a first MoveTo, so its steps must be
// harmless on a standing character.
void NavMeshCharacterAgent::FinalizeMovement() {
    if (INavMeshCharacter* character = Character()) {
        character->Stay();
    }
    if (engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && (agent->HasPath() || agent->PathPending())) {
        agent->ResetPath();
    }
    ReleaseRigidbody();
    _movingRoutine = {};
    SetObstacleActive(true);
    ResetDirection();
}

// The agent carries the object while it walks; a simulated body would fight it, so it is held kinematic.
void NavMeshCharacterAgent::HoldRigidbodyStill() {
    engine::Rigidbody* body = _rigidbody.Get();
    // A second hold would record the forced kinematic flag as the body's own, and the release
    // would then leave it kinematic.
    if (body == nullptr || !_enableKinematicWhenMove || _holdsRigidbody) {
        return;
    }
    _isKinematicRigidbody = body->IsKinematic();
    _holdsRigidbody = true;
    body->SetIsKinematic(true);
}

// Only a walk that changed the flag gives it back, so that stopping a character that never walked leaves its body
// as it was.
void NavMeshCharacterAgent::ReleaseRigidbody() {
    if (!_holdsRigidbody) {
        return;
    }
    _holdsRigidbody = false;
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetIsKinematic(_isKinematicRigidbody);
    }
}

void NavMeshCharacterAgent::SetObstacleActive(bool active) {
    if (engine::NavMeshObstacle* obstacle = _agentObstacle.Get()) {
        obstacle->SetEnabled(active);
    }
}

void NavMeshCharacterAgent::StepMove(const engine::Vector3& offset) {
    engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr) {
        return;
    }
    // Drops the old destination, so the agent doesn't go on steering there after the step.
    agent->ResetPath();
    const engine::Vector3 facing = Flat(offset);
    // A zero or purely vertical offset has no heading, so the character keeps its facing.
    if (facing.SqrMagnitude() > 0.0f) {
        GetTransform().SetRotation(engine::Quaternion::LookRotation(facing, engine::Vector3::Up()));
    }
    agent->Move(offset);
}

void NavMeshCharacterAgent::SetTargetDirection(const engine::Vector3& direction) {
    _targetDirection = direction == engine::Vector3::Zero() ? engine::Vector3::Zero() : Flat(direction).Normalized();
}

void NavMeshCharacterAgent::ResetDirection() {
    _targetDirection = engine::Vector3::Zero();
    _direction = engine::Vector3::Zero();
}

void NavMeshCharacterAgent::UpdateDirection() {
    // A frame of 0.02 s covers 0.16 of the remaining way; from 0.125 s on the share is capped at
    // 1, so a slow frame can't turn past the target.
    const float share = std::clamp(engine::Time::DeltaTime() * RotationSpeed, 0.0f, 1.0f);
    _direction = engine::Vector3::Lerp(_direction, _targetDirection, share);
    // A zero direction, as after ResetDirection, gives no rotation to look along, so the object
    // stays as it is.
    if (_direction.SqrMagnitude() > 0.0f) {
        GetTransform().SetRotation(engine::Quaternion::LookRotation(_direction, engine::Vector3::Up()));
    }
}

} // namespace stowly
