/*
 * Picks a random integer whenever an animator state is entered and writes it to an animator
 * parameter. The upper bound is read from a second parameter at each entry, and the last pick is
 * remembered to make repeats rare.
 */
#include "game/effects/RandomAnimationStateSelector.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace stowly {

namespace {

constexpr int MaxDraws = 4;

} // namespace

// Both ends are included, hence max + 1. Redrawing stops after four draws in total, so a single
// possible value cannot loop forever; with two values a repeat still happens once in 16.
int RandomAnimationStateSelector::GetRandomIndex(int min, int max, int lastValue) {
    int value = engine::Random::Range(min, max + 1);
    for (int draw = 1; draw < MaxDraws && value == lastValue; ++draw) {
        value = engine::Random::Range(min, max + 1);
    }
    return value;
}

void RandomAnimationStateSelector::SetParameterNames(std::string valueParameterName,
                                                     std::string maxValueParameterName) {
    _valueParameterName = std::move(valueParameterName);
    _maxValueParameterName = std::move(maxValueParameterName);
    _valueHash = engine::Animator::StringToHash(_valueParameterName);
    _maxValueHash = engine::Animator::StringToHash(_maxValueParameterName);
}

void RandomAnimationStateSelector::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                                int layerIndex) {
    (void)stateInfo;
    (void)layerIndex;
    // A zero hash means the names have not been hashed yet, so it is done at the first entry.
    if (_valueHash == 0) {
        SetParameterNames(_valueParameterName, _maxValueParameterName);
    }
    SelectNext(animator, _valueHash, _maxValueHash);
}

void RandomAnimationStateSelector::SelectNext(engine::Animator& animator, int valueHash, int maxValueHash) {
    const int max = animator.GetInteger(maxValueHash);
    _lastValue = GetRandomIndex(MinValue, max, _lastValue);
    animator.SetInteger(valueHash, _lastValue);
}

} // namespace stowly
