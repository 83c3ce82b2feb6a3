/*
 * Drives a character's walk and idle animation and keeps the size and speed that its navigation
 * agent reads. The `_isWalking` flag gates Walk and Stay, so the animator is touched only when the
 * state changes. The flag changes even without an animator.
 */
#include "game/characters/CustomerController.h"

#include "engine/animation/Animator.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"

namespace stowly {

void CustomerController::Describe(engine::TypeBuilder<CustomerController>& type) {
    type.Field("_animator", &CustomerController::_animator);
    type.Field("_idleCount", &CustomerController::_idleCount);
    type.Field("_agentSpeed", &CustomerController::_agentSpeed);
    type.Field("_agentRadius", &CustomerController::_agentRadius);
    type.Field("_agentHeight", &CustomerController::_agentHeight);
}

void CustomerController::HandleCreated() {
    if (engine::Animator* animator = _animator.Get()) {
        // Sent once, at creation, so the animator's idle picker knows how many variants it has.
        animator->SetInteger(IdleMaxParameter, _idleCount);
    }
}

NavMeshCharacterAgent* CustomerController::CharacterAgent() const {
    return _characterAgent.Get();
}

void CustomerController::SetCharacterAgent(NavMeshCharacterAgent* agent) {
    _characterAgent = agent;
}

void CustomerController::Walk(bool forced) {
    // A forced call during a walk also ends here, so the walk state isn't restarted.
    if (_isWalking) {
        return;
    }
    _isWalking = true;
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(WalkParameter, true);
        if (forced) {
            animator->Play(WalkState);
        }
    }
}

void CustomerController::Stay() {
    if (!_isWalking) {
        return;
    }
    _isWalking = false;
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(WalkParameter, false);
    }
}

void CustomerController::SetLayer(int layer) {
    GetSceneObject().SetLayerRecursively(layer);
}

} // namespace stowly
