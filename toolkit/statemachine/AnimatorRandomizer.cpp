/*
 * Walks the conditions in order on state entry and lets the first that qualifies choose a variant.
 */
#include "toolkit/statemachine/AnimatorRandomizer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace zorn::statemachine {

void AnimatorRandomizer::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Taken by reference, so the hashes that a condition caches on first use last until later
    // entries.
    for (SwitchCondition& condition : _conditions) {
        const std::optional<int> gate = condition.ConditionParameter();
        if (gate && !animator.GetBool(*gate)) {
            continue;
        }
        animator.SetInteger(condition.SelectorParameter(), engine::Random::Range(0, condition.TotalVariants()));
        return;
    }
}

} // namespace zorn::statemachine
