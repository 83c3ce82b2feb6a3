#pragma once

#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "toolkit/statemachine/SwitchCondition.h"

namespace zorn::statemachine {

/// Picks a random variant whenever its state is entered: the first condition whose bool holds (or that names none)
/// sets its selector to a draw from the engine's global stream; with none qualifying, nothing is set.
class AnimatorRandomizer final : public engine::StateMachineBehaviour {
public:
    AnimatorRandomizer() = default;
    explicit AnimatorRandomizer(std::vector<SwitchCondition> conditions) : _conditions(std::move(conditions)) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    std::vector<SwitchCondition> _conditions;
};

} // namespace zorn::statemachine
