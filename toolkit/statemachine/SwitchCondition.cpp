/*
 * Turns the two parameter names of a rule into hashes on first use and keeps them.
 */
#include "toolkit/statemachine/SwitchCondition.h"

#include "engine/animation/Animator.h"

namespace zorn::statemachine {

std::optional<int> SwitchCondition::ConditionParameter() {
    // An empty result means "no condition", which the randomizer treats as met, unlike a bool that
    // is false.
    if (_conditionParameter.empty()) {
        return std::nullopt;
    }
    if (!_conditionParameterHash) {
        _conditionParameterHash = engine::Animator::StringToHash(_conditionParameter);
    }
    return _conditionParameterHash;
}

int SwitchCondition::SelectorParameter() {
    if (!_selectorParameterHash) {
        _selectorParameterHash = engine::Animator::StringToHash(_selectorParameter);
    }
    return *_selectorParameterHash;
}

} // namespace zorn::statemachine
