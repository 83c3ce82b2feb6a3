#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

/// Code attached to a state of an animator's controller, one instance per animator and state. The animator calls
/// it on the main thread while it steps (or inside `Play` and `CrossFade`): `OnStateEnter` when the state starts
/// playing (at the start of a transition into it), `OnStateUpdate` after every step in which it plays,
/// `OnStateExit` when it stops (at the end of a transition out of it, or when `Play` replaces it). An exception out
/// of a callback is logged and the animator goes on.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

    using Factory = std::unique_ptr<StateMachineBehaviour> (*)();

    /// Makes behaviours of `typeName` available to controller files; registering a name again replaces its factory.
    static void Register(std::string typeName, Factory factory);
    template <class T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    static bool IsRegistered(std::string_view typeName);
    /// A new behaviour of a registered type, or null for an unknown one.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
};

} // namespace engine
