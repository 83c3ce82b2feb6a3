/*
 * Starts and stops character walks through one mover per character. A walk request finds or
 * creates the mover, pushes the controller's settings onto it and hands it the shared path
 * generator with the target and speed. The mover is cached on the character, so later requests
 * skip the component lookup.
 */
#include "game/characters/navigation/NavigationController.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/characters/navigation/INavMeshCharacter.h"
#include "game/characters/navigation/IPathObstaclesCache.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"
#include "game/characters/navigation/SimplePathGenerator.h"

namespace stowly {

NavigationController::NavigationController() : _pathGenerator(std::make_shared<SimplePathGenerator>()) {}

void NavigationController::Describe(engine::TypeBuilder<NavigationController>& type) {
    type.Field("_enableKinematicWhenMove", &NavigationController::_enableKinematicWhenMove);
    type.Field("_obstacleAvoidanceType", &NavigationController::_obstacleAvoidanceType);
}

NavMeshCharacterAgent* NavigationController::GetAgent(engine::SceneObject& object, bool createIfNotExists) {
    if (NavMeshCharacterAgent* agent = object.GetComponent<NavMeshCharacterAgent>()) {
        return agent;
    }
    if (!createIfNotExists) {
        return nullptr;
    }
    // Switched off before the mover is added, so the object's own obstacle is no longer active
    // when its agent comes into being.
    if (engine::NavMeshObstacle* obstacle = object.GetComponent<engine::NavMeshObstacle>()) {
        obstacle->SetEnabled(false);
    }
    return &object.AddComponent<NavMeshCharacterAgent>();
}

NavMeshCharacterAgent* NavigationController::GetAgent(INavMeshCharacter& character, bool createIfNotExists) {
    if (NavMeshCharacterAgent* agent = character.CharacterAgent()) {
        return agent;
    }
    NavMeshCharacterAgent* agent = GetAgent(character.CharacterObject(), createIfNotExists);
    // Stores the result even when it is null; the next call then searches the object again.
    character.SetCharacterAgent(agent);
    return agent;
}

// Runs at the start of each walk, so a changed setting reaches a mover with its next walk, not the
// current one.
void NavigationController::SetupAgent(NavMeshCharacterAgent& agent) const {
    agent.SetEnableKinematicWhenMove(_enableKinematicWhenMove);
    agent.SetObstacleAvoidanceType(_obstacleAvoidanceType);
}

void NavigationController::ResetObstacles() {
    // A null generator, or one without the cache interface, fails the cast and is left alone.
    if (auto* cache = dynamic_cast<IPathObstaclesCache*>(_pathGenerator.get())) {
        cache->ResetObstacles();
    }
}

void NavigationController::MoveCharacterTo(INavMeshCharacter& character, const engine::Vector3& point, float speed) {
    // Asking for creation guarantees a mover, hence no null check.
    NavMeshCharacterAgent* agent = GetAgent(character, true);
    SetupAgent(*agent);
    agent->MoveTo(_pathGenerator, point, speed);
}

engine::Routine NavigationController::MoveCharacterToRoutine(INavMeshCharacter& character, const engine::Vector3& point,
                                                             float speed) {
    // This is a plain function, not a coroutine: the mover is created and set up during the call,
    // before the caller runs the returned routine.
    NavMeshCharacterAgent* agent = GetAgent(character, true);
    SetupAgent(*agent);
    return agent->MoveToRoutine(_pathGenerator, point, speed);
}

void NavigationController::StopCharacterMovement(INavMeshCharacter& character) {
    // No creation here, so stopping a character that never walked leaves its obstacle on.
    if (NavMeshCharacterAgent* agent = GetAgent(character, false)) {
        agent->StopMoving();
    }
}

} // namespace stowly
