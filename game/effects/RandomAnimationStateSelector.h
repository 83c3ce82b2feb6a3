#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace stowly {

/// Picks a random idle variant when its state starts, never the one picked last time (within four draws): reads the
/// maximum from one integer parameter and writes the pick to another.
class RandomAnimationStateSelector : public engine::StateMachineBehaviour {
public:
    /// A random integer in [min, max], drawn again while it equals `lastValue`, at most four draws in all.
    static int GetRandomIndex(int min, int max, int lastValue);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// Names of the integer parameters written and read; their hashes are taken when they are set.
    void SetParameterNames(std::string valueParameterName, std::string maxValueParameterName);
    const std::string& ValueParameterName() const { return _valueParameterName; }
    const std::string& MaxValueParameterName() const { return _maxValueParameterName; }
    int MinValue = 1;
    int LastValue() const { return _lastValue; }

protected:
    /// Draws and writes the next value through the given hashes.
    void SelectNext(engine::Animator& animator, int valueHash, int maxValueHash);

private:
    std::string _valueParameterName = "IdleValue";
    std::string _maxValueParameterName = "IdleMax";
    int _valueHash = 0;
    int _maxValueHash = 0;
    int _lastValue = -1;
};

} // namespace stowly
