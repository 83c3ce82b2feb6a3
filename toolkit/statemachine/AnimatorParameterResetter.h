#pragma once

#include <optional>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace zorn::statemachine {

/// Kinds of animator parameter that a resetter can clear.
enum class ParameterType { Bool = 0, Int = 1, Float = 2 };

/// Clears one animator parameter whenever its state is entered: false, 0 or 0.0 by its type.
class AnimatorParameterResetter final : public engine::StateMachineBehaviour {
public:
    AnimatorParameterResetter() = default;
    AnimatorParameterResetter(ParameterType type, std::string parameter)
        : _type(type), _parameter(std::move(parameter)) {}

    /// Throws `engine::ArgumentOutOfRangeError` for a type outside the three kinds.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    ParameterType _type = ParameterType::Bool;
    std::string _parameter;
    std::optional<int> _parameterHash;
};

} // namespace zorn::statemachine
