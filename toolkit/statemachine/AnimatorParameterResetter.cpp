/*
 * Puts one animator parameter back to its zero value on state entry, addressing it by a hash.
 */
#include "toolkit/statemachine/AnimatorParameterResetter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"

namespace zorn::statemachine {

void AnimatorParameterResetter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The hash is computed on the first entry and reused, as the name does not change after
    // construction.
    if (!_parameterHash) {
        _parameterHash = engine::Animator::StringToHash(_parameter);
    }
    switch (_type) {
    case ParameterType::Bool:
        animator.SetBool(*_parameterHash, false);
        return;
    case ParameterType::Int:
        animator.SetInteger(*_parameterHash, 0);
        return;
    case ParameterType::Float:
        animator.SetFloat(*_parameterHash, 0.0f);
        return;
    }
    // Reached only when `_type` holds a value such as 3, cast from an integer.
    throw engine::ArgumentOutOfRangeError("_type");
}

} // namespace zorn::statemachine
