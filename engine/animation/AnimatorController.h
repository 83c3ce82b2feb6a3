#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.h"

namespace engine {

class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A named value that transitions test and game code sets; `nameHash` is `Animator::StringToHash(name)`.
struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition: bools and triggers take If and IfNot, numbers compare with `threshold`.
struct AnimatorCondition {
    int parameter = 0; // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

/// A way from one state (or from any state) to another. It fires when all its conditions hold and, with an exit
/// time, once the source state's normalised time reaches `exitTime` (every loop again when that is below 1 and the
/// state loops). The blend lasts `duration`: seconds when `hasFixedDuration`, else a fraction of the source state's
/// length; the destination starts at normalised time `offset`.
struct AnimatorTransition {
    static constexpr int AnyState = -1;

    int source = AnyState; // state index, or AnyState
    int destination = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool hasFixedDuration = true;
    float offset = 0.0f;
    /// For transitions from any state: whether it may fire while its destination already plays.
    bool canTransitionToSelf = false;
};

/// A state of a layer: a clip (or none, which idles for one second) played at `speed`, with the behaviours that
/// each animator creates for it by registered type name.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0; // hash of "Layer.State"
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::vector<std::string> behaviours;
};

/// A state machine whose pose is blended over the layers below it by `defaultWeight` (override blending).
struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    /// In the order they are tried; those from any state are tried before those of the playing state.
    std::vector<AnimatorTransition> transitions;

    /// The index of the state whose name or "Layer.State" path hashes to `hash`, or -1.
    int FindState(int hash) const;
};

/// Parameters and layers of state machines, shared by every animator that uses them; immutable once built. Read
/// from commented JSON (assets/animators/<path>.json):
///
///     {
///         "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1}],
///         "layers": [{
///             "name": "Base Layer", "weight": 1, "defaultState": "Idle",
///             "states": [{"clip": "GiftBox/Idle"},                 // named after the clip: "Idle"
///                        {"name": "Opening", "clip": "GiftBox/Open", "speed": 1, "behaviours": ["Sparkle"]}],
///             "transitions": [
///                 {"from": "Idle", "to": "Opening", "conditions": [{"parameter": "Open"}],
///                  "exitTime": 0.9, "duration": 0.25, "fixedDuration": true, "offset": 0},
///                 {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "value": 0.5}]}]
///         }]
///     }
///
/// A transition without "from" leaves any state; one with "exitTime" has an exit time. Condition modes: if (the
/// default), ifNot, greater, less, equals, notEqual.
class AnimatorController final : public Object {
public:
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(std::string_view path)>;
    /// Whether a state behaviour of that type name can be made (see `StateMachineBehaviour::Register`).
    using BehaviourCheck = std::function<bool(std::string_view typeName)>;

    /// Reads a controller; clips are fetched through `loadClip` (which throws for a missing one). Unknown fields,
    /// states, parameters, behaviour types, duplicate names and conditions that don't fit their parameter's type
    /// throw `Error` naming `file` and the place.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string name,
                                                        const std::string& file, const ClipLoader& loadClip,
                                                        const BehaviourCheck& behaviourExists);

    AnimatorController(std::string name, std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }

    /// The index of the parameter whose name hashes to `hash`, or -1.
    int FindParameter(int hash) const;

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

} // namespace engine
