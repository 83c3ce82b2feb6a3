#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class FieldDescription;
class IAnimationEventReceiver;
struct AnimationCurveBinding;
struct AnimatorTransition;

/// Which clock steps an animator in the frame loop.
enum class AnimatorUpdateMode {
    Normal,       ///< scaled game time
    UnscaledTime, ///< time at scale 1 (menus that run while the game is paused)
};

/// Whether an animator steps when nothing shows it; it always does here, as game logic never depends on drawing.
enum class AnimatorCullingMode { AlwaysAnimate };

void DescribeEnum(EnumBuilder<AnimatorUpdateMode>& type);
void DescribeEnum(EnumBuilder<AnimatorCullingMode>& type);

template <class T>
class TypeBuilder;

/// Plays the state machines of an `AnimatorController` on its object and the objects below it: per layer one state
/// (or two while a transition blends them), its clip sampled at the state's time, layers blended over the ones below
/// by their weights. Clips' events reach the `IAnimationEventReceiver`s on the animator's own object. The animators
/// step in the frame loop after the tweens (Update, order 300) by their update mode's clock times `Speed`; code that
/// steps one itself calls `Update`. Once bound, a step allocates nothing. Main thread only.
///
/// Properties that no playing clip animates keep whatever value they have; a property that a blend covers only in
/// part moves from its last value towards the clips' values by the weight.
class Animator final : public Component {
public:
    /// For `Play`: keep the time of a state that already plays, start another at 0.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    /// Scene files name the controller by path ("controller": "GiftBox"), and set "speed", "updateMode" and
    /// "cullingMode". Copies load the same path; a controller handed over in code is not copied.
    static void Describe(TypeBuilder<Animator>& type);

    /// The id of a state or parameter name (also of "Layer.State" paths); the same on every run.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    /// Starts every layer afresh in its default state (entering its behaviours), parameters at their defaults, and
    /// binds the clips' paths at the next step. Null stops animating.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// Loads `path` (assets/animators/<path>.json) through the shared `AnimationLibrary`; throws its errors.
    /// Scene files and copies name the controller by this path.
    void SetControllerPath(std::string_view path);

    /// Multiplies the time of every step; 0 freezes the animator, negative values count as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    AnimatorCullingMode CullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }

    // Layers ------------------------------------------------------------------------------------------------------
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// The layer's name; empty for an index out of range.
    std::string_view GetLayerName(int layer) const;
    /// -1 when there is no layer of that name.
    int GetLayerIndex(std::string_view name) const;
    /// The base layer always weighs 1, whatever is set; weights are clamped to [0, 1].
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Parameters: an unknown name or one of another type logs a warning and reads as 0 or false --------------------
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    /// A trigger stays set until a transition that tests it fires (which resets it) or `ResetTrigger`.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);

    // States ------------------------------------------------------------------------------------------------------
    bool HasState(int layer, int stateHash) const;
    /// Jumps to the state at once, ending a running transition: at `normalizedTime` when given, else (`KeepTime`)
    /// from the start unless the state already plays. The pose of the state it leaves is written first, so that
    /// clips played in a row at their ends (a box opened without animation) each leave their mark. With layer -1 the
    /// first layer that has the state plays it. An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);
    /// Blends into the state over `normalizedDuration` times the current state's length, starting it at
    /// `normalizedOffset`. During a transition the state that was fading in becomes the one that fades out.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0.0f) {
        CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedOffset);
    }
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f);
    /// The same with the duration in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedOffset = 0.0f) {
        CrossFadeInFixedTime(StringToHash(stateName), seconds, layer, normalizedOffset);
    }
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0.0f);

    /// The state that plays on `layer` (the one fading out during a transition); empty without a controller or for
    /// a layer out of range.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    /// The state fading in during a transition; empty otherwise.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    /// Attaches a behaviour to a state of this animator (besides those that the controller names); returns it.
    /// Throws `ArgumentOutOfRangeError` for an unknown layer or state.
    StateMachineBehaviour& AddStateBehaviour(int layer, std::string_view stateName,
                                             std::unique_ptr<StateMachineBehaviour> behaviour);
    /// The first behaviour that is a T on any state, or null.
    template <class T>
    T* GetBehaviour() const;

    /// Advances by `deltaSeconds` (times `Speed`), fires transitions, writes the pose, delivers events, then calls
    /// the playing states' `OnStateUpdate`. For code that steps an animator itself; the frame loop calls it for
    /// active and enabled animators.
    void Update(float deltaSeconds);
    /// Resolves the clips' paths again at the next step (after the objects below changed), taking the present
    /// values as the resting ones.
    void Rebind() { _bound = false; }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class AnimatorSystem;

    enum class ChannelGroup : unsigned char { Position, Euler, Scale, Active, Float, Color };
    static constexpr int ChannelWidth = 4; // x, y, z or r, g, b, a

    /// One animated value group of one object: a transform vector, the object's activity, or a component field.
    struct Channel {
        Ref<SceneObject> target;
        ChannelGroup group = ChannelGroup::Position;
        Ref<Component> component;
        const FieldDescription* field = nullptr;
        std::uint64_t writtenPose = 0; // the target's pose version right after the last write (0: never written)
    };
    struct StateRuntime {
        std::vector<int> slots; // per curve of the clip: channel * ChannelWidth + component, or -1
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct LayerRuntime {
        float weight = 1.0f;
        int current = -1;
        float currentTime = 0.0f; // seconds into the clip, unwrapped
        bool currentFresh = true; // its next step reports events at its start time too
        int next = -1;
        float nextTime = 0.0f;
        bool nextFresh = true;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        std::vector<StateRuntime> states;
    };
    struct ParameterValue {
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };
    struct EventWindow {
        const AnimationClip* clip;
        float from;
        float to;
        bool includeFrom;
    };

    void StepFromFrameLoop();
    void Bind();
    int ChannelFor(SceneObject& target, ChannelGroup group, Component* component, const FieldDescription* field);
    int BindCurve(const AnimationClip& clip, const AnimationCurveBinding& binding);
    void ReadRestingValue(const Channel& channel, float* values) const;
    void WriteChannel(Channel& channel, const float* values, const unsigned char* touched, bool changed);
    void StepLayer(int layer, float delta);
    bool TryTransitions(int layer, float previousTime);
    bool TransitionReady(int layer, const AnimatorTransition& transition, float previousTime) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void StartTransition(int layer, int destination, float seconds, float normalizedOffset);
    void FinishTransition(int layer);
    void SwitchState(int layer, int state, float time);
    void WritePose();
    /// Writes the pose of what plays before `Play` replaces it, so that states played in a row within one frame
    /// (each at its end) leave what each of them set.
    void LeavePose();
    void AccumulateState(int layer, int state, float time, float weight);
    void DeliverEvents();
    void UpdateBehaviours();
    void CallBehaviours(int layer, int state, const AnimatorStateInfo& info, int callback);
    void ResolveCommand(int& layer, int& state, int stateHash, const char* command) const;

    const AnimationClip* ClipOf(int layer, int state) const;
    /// Seconds of one pass of the state's clip at speed 1 (an empty state idles for a second).
    float PassLength(int layer, int state) const;
    AnimatorStateInfo StateInfo(int layer, int state, float time) const;
    ParameterValue* Parameter(int hash, int type, const char* setter);
    const ParameterValue* Parameter(int hash, int type, const char* getter) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::string _controllerPath; // set when the controller came from the library by path
    std::vector<LayerRuntime> _layers;
    std::vector<ParameterValue> _parameters;
    std::vector<Channel> _channels;
    std::vector<float> _pose;            // per slot: the value last written (or found at binding)
    std::vector<float> _sum;             // per slot: weighted clip values of the layer being blended
    std::vector<float> _coverage;        // per slot: total weight of the states that animate it
    std::vector<float> _previous;        // per slot: the pose before this step
    std::vector<unsigned char> _touched; // per slot: some playing clip animated it this step
    std::vector<EventWindow> _eventWindows;
    std::vector<IAnimationEventReceiver*> _receivers;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool _bound = false;
    int _listIndex = -1; // place in the frame loop's list while enabled
};

template <class T>
T* Animator::GetBehaviour() const {
    for (const LayerRuntime& layer : _layers) {
        for (const StateRuntime& state : layer.states) {
            for (const auto& behaviour : state.behaviours) {
                if (auto* found = dynamic_cast<T*>(behaviour.get())) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

} // namespace engine
