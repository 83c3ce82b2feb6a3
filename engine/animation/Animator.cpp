/*
 * Plays an animator controller on a scene object: it advances state times, takes transitions,
 * blends the clips into a pose, writes that pose and then reports events and state callbacks.
 * AnimatorSystem calls each listed animator once a frame, and Update runs the whole step in that
 * order. The controller is shared and read-only, while times, weights, parameters and behaviours
 * live in the animator, in vectors indexed like the controller's own. Bind must run before a pose
 * is written, since it gives every curve its slot in the flat pose arrays. Callbacks may replace
 * the controller in mid-step, so the code holds the old one and compares it with the current one
 * before going on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/core/types/Types.h"
#include "engine/core/types/ValueTraits.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// How long a state without a clip lasts per pass, and the shortest pass a clip of one instant counts as.
constexpr float EmptyStateSeconds = 1.0f;
constexpr float ShortestPassSeconds = 1.0f / 60.0f;
constexpr float ActiveThreshold = 0.5f;

// Tells CallBehaviours which of the three behaviour methods to call.
enum BehaviourCallback { CallEnter, CallUpdate, CallExit };

int ParameterTypeIndex(AnimatorParameterType type) {
    return static_cast<int>(type);
}

template <class F>
void Guarded(F&& call) {
    // Logs whatever the call throws and carries on, so that one failing callback or field setter
    // cannot stop the rest of the step.
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace

/// Steps every active and enabled animator once a frame, in the order they were enabled.
class AnimatorSystem final : public FrameSystem {
public:
    static constexpr int UpdateOrder = 300;

    static AnimatorSystem& Instance() {
        static AnimatorSystem system;
        return system;
    }

    void Add(Animator& animator) {
        // The animator remembers its position in the list, which lets Remove find it without a
        // search.
        animator._listIndex = static_cast<int>(_animators.size());
        _animators.push_back(&animator);
    }

    void Remove(Animator& animator) {
        if (animator._listIndex >= 0) {
            // The entry is emptied instead of erased because Run may be walking the list: erasing
            // would shift later animators and make the loop skip one.
            _animators[static_cast<std::size_t>(animator._listIndex)] = nullptr;
            // With -1 a second Remove does nothing, which the destructor relies on when the
            // animator has already been disabled.
            animator._listIndex = -1;
            _holes = true;
        }
    }

    void Run(FrameStep) override {
        // Uses an index and reads the size again on each turn, because a step may enable another
        // animator and grow the vector. Such a newcomer is appended and is stepped in this same
        // run.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            if (Animator* animator = _animators[i]) {
                animator->StepFromFrameLoop();
            }
        }
        if (_holes) {
            Compact();
        }
    }

private:
    AnimatorSystem() { FrameLoop::Add(FrameStep::Update, UpdateOrder, *this); }

    // Closes the holes while keeping the order, and renumbers the animators that move. [A, null,
    // B] becomes [A, B] with B at index 1. Writing in place works because `kept` never passes the
    // position being read.
    void Compact() {
        std::size_t kept = 0;
        for (Animator* animator : _animators) {
            if (animator != nullptr) {
                animator->_listIndex = static_cast<int>(kept);
                _animators[kept++] = animator;
            }
        }
        _animators.resize(kept);
        _holes = false;
    }

    std::vector<Animator*> _animators;
    bool _holes = false;
};

void DescribeEnum(EnumBuilder<AnimatorUpdateMode>& type) {
    type.Value("Normal", AnimatorUpdateMode::Normal).Value("UnscaledTime", AnimatorUpdateMode::UnscaledTime);
}

void DescribeEnum(EnumBuilder<AnimatorCullingMode>& type) {
    type.Value("AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Property(
        "controller", [](const Animator& animator) { return animator._controllerPath; },
        [](Animator& animator, const std::string& path) {
            // An empty or unchanged path is ignored, since loading the controller again would
            // reset every state and parameter.
            if (!path.empty() && path != animator._controllerPath) {
                animator.SetControllerPath(path);
            }
        });
    type.Property("speed", &Animator::Speed, &Animator::SetSpeed);
    type.Property("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode);
    type.Property("cullingMode", &Animator::CullingMode, &Animator::SetCullingMode);
}

Animator::Animator() = default;

Animator::~Animator() {
    AnimatorSystem::Instance().Remove(*this);
}

int Animator::StringToHash(std::string_view name) {
    return HashAnimatorName(name);
}

void Animator::HandleEnabled() {
    AnimatorSystem::Instance().Add(*this);
}

void Animator::HandleDisabled() {
    AnimatorSystem::Instance().Remove(*this);
}

void Animator::StepFromFrameLoop() {
    Update(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::SetSpeed(float speed) {
    // Negative speeds become 0, so the animator as a whole can be paused but not run backwards.
    _speed = std::max(speed, 0.0f);
}

void Animator::SetControllerPath(std::string_view path) {
    // The load comes first: if it throws, the present controller and its state stay untouched.
    // SetController clears the stored path, so the path can only be recorded afterwards.
    SetController(AnimationLibrary::Shared().LoadController(path));
    _controllerPath = path;
}

// Drops all runtime state and builds it anew from the controller's defaults, then enters each
// layer's default state. A null controller leaves the animator without layers or parameters.
// Binding is put off until the first Update, or the first Play that needs a pose.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _controllerPath.clear();
    _layers.clear();
    _parameters.clear();
    _bound = false;
    if (!_controller) {
        return;
    }
    for (const AnimatorParameter& parameter : _controller->Parameters()) {
        // Kept in the controller's order, because FindParameter and the transition conditions
        // yield indices that are used on both lists.
        _parameters.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
    for (const AnimatorLayer& layer : _controller->Layers()) {
        LayerRuntime& runtime = _layers.emplace_back();
        runtime.weight = Clamp01(layer.defaultWeight);
        runtime.states.resize(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            for (const std::string& type : layer.states[s].behaviours) {
                // Behaviours are created per animator, not per controller, so two animators with
                // the same controller don't share behaviour objects.
                runtime.states[s].behaviours.push_back(StateMachineBehaviour::Create(type));
            }
        }
    }
    // Entering a default state runs OnStateEnter, which may set another controller. That nested
    // call has then set up its own layers, so this loop must stop instead of switching states in
    // them.
    const std::shared_ptr<const AnimatorController> keep = _controller;
    for (std::size_t layer = 0; layer < keep->Layers().size() && _controller == keep; ++layer) {
        SwitchState(static_cast<int>(layer), keep->Layers()[layer].defaultState, 0.0f);
    }
}

// Layers ------------------------------------------------------------------------------------------------------------

std::string_view Animator::GetLayerName(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) {
        return {};
    }
    return _controller->Layers()[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (GetLayerName(layer) == name) {
            return layer;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer <= 0 || layer >= LayerCount()) {
        // The base layer reports full weight whatever is stored, matching WritePose, which blends
        // layer 0 at 1. A layer out of range reports 0.
        return layer == 0 && LayerCount() > 0 ? 1.0f : 0.0f;
    }
    return _layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) {
        _layers[static_cast<std::size_t>(layer)].weight = Clamp01(weight);
    }
}

// Parameters --------------------------------------------------------------------------------------------------------

const Animator::ParameterValue* Animator::Parameter(int hash, int type, const char* getter) const {
    const int index = _controller ? _controller->FindParameter(hash) : -1;
    if (index < 0 || ParameterTypeIndex(_controller->Parameters()[static_cast<std::size_t>(index)].type) != type) {
        Log::Warning("Animator on '{}': {} names no parameter of that type (id {}).", GetSceneObject().Name(), getter,
                     hash);
        return nullptr;
    }
    return &_parameters[static_cast<std::size_t>(index)];
}

Animator::ParameterValue* Animator::Parameter(int hash, int type, const char* setter) {
    return const_cast<ParameterValue*>(std::as_const(*this).Parameter(hash, type, setter));
}

void Animator::SetFloat(int hash, float value) {
    if (ParameterValue* parameter = Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Float), "SetFloat")) {
        parameter->number = value;
    }
}

float Animator::GetFloat(int hash) const {
    const ParameterValue* parameter = Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Float), "GetFloat");
    return parameter ? parameter->number : 0.0f;
}

void Animator::SetInteger(int hash, int value) {
    if (ParameterValue* parameter = Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Int), "SetInteger")) {
        parameter->integer = value;
    }
}

int Animator::GetInteger(int hash) const {
    const ParameterValue* parameter = Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Int), "GetInteger");
    return parameter ? parameter->integer : 0;
}

void Animator::SetBool(int hash, bool value) {
    if (ParameterValue* parameter = Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Bool), "SetBool")) {
        parameter->flag = value;
    }
}

bool Animator::GetBool(int hash) const {
    const ParameterValue* parameter = Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Bool), "GetBool");
    return parameter ? parameter->flag : false;
}

void Animator::SetTrigger(int hash) {
    if (ParameterValue* parameter = Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Trigger), "SetTrigger")) {
        // The flag stays up until a transition that tests this trigger is taken or ResetTrigger is
        // called, so a trigger set too early isn't lost.
        parameter->flag = true;
    }
}

void Animator::ResetTrigger(int hash) {
    if (ParameterValue* parameter =
            Parameter(hash, ParameterTypeIndex(AnimatorParameterType::Trigger), "ResetTrigger")) {
        parameter->flag = false;
    }
}

// States ------------------------------------------------------------------------------------------------------------

bool Animator::HasState(int layer, int stateHash) const {
    return _controller && layer >= 0 && layer < LayerCount() &&
           _controller->Layers()[static_cast<std::size_t>(layer)].FindState(stateHash) >= 0;
}

// Finds the state for a command. A negative `layer` searches all layers from 0 upwards and is
// replaced by the first one that has the state; otherwise just the given layer is tried. On
// failure `state` is -1, `layer` keeps its value and a warning is logged.
void Animator::ResolveCommand(int& layer, int& state, int stateHash, const char* command) const {
    state = -1;
    if (_controller) {
        for (int candidate = 0; candidate < LayerCount(); ++candidate) {
            if (layer < 0 || layer == candidate) {
                state = _controller->Layers()[static_cast<std::size_t>(candidate)].FindState(stateHash);
                if (state >= 0) {
                    layer = candidate;
                    return;
                }
            }
        }
    }
    Log::Warning("Animator on '{}': {} names no state with id {} on layer {}.", GetSceneObject().Name(), command,
                 stateHash, layer);
}

// Jumps to a state without a blend, dropping any running transition. With KeepTime, a state that
// is already current just plays on, while a different state starts at 0.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    ResolveCommand(layer, state, stateHash, "Play");
    if (state < 0) {
        return;
    }
    LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    const bool keepTime = normalizedTime == KeepTime;
    // Converts passes to seconds: 0.5 on a clip of 2 seconds starts at 1 second.
    const float time = keepTime ? 0.0f : normalizedTime * PassLength(layer, state);
    if (runtime.next >= 0) {
        const int next = runtime.next;
        // The info is taken while the state still counts as next, and `next` is cleared before the
        // callback, so that OnStateExit sees the transition as already over.
        const AnimatorStateInfo nextInfo = StateInfo(layer, next, runtime.nextTime);
        runtime.next = -1;
        CallBehaviours(layer, next, nextInfo, CallExit);
    }
    if (runtime.current == state) {
        if (!keepTime) {
            runtime.currentTime = time;
            // Marks the time as a new start, so that an event lying exactly on it is reported in
            // the next step.
            runtime.currentFresh = true;
        }
        return;
    }
    // The state being left writes its pose once more before the switch, so properties that the new
    // state doesn't animate stay at the old state's latest values.
    LeavePose();
    SwitchState(layer, state, time);
}

void Animator::LeavePose() {
    // Play may come before the first Update. Without a binding there would be no channels, and
    // WritePose would write nothing.
    if (!_bound) {
        Bind();
    }
    WritePose();
}

// Blends to a state over a share of the current state's pass: 0.25 with a clip of 2 seconds takes
// 0.5 seconds. CrossFadeInFixedTime takes the seconds directly.
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    int state = -1;
    ResolveCommand(layer, state, stateHash, "CrossFade");
    if (state < 0) {
        return;
    }
    LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    if (runtime.next >= 0) {
        // A layer has room for one incoming state, so a running transition is completed at once
        // and the new fade starts from its destination. This must precede the PassLength call
        // below, because it changes the current state.
        FinishTransition(layer);
    }
    const float seconds = normalizedDuration * PassLength(layer, runtime.current);
    StartTransition(layer, state, seconds, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
    int state = -1;
    ResolveCommand(layer, state, stateHash, "CrossFadeInFixedTime");
    if (state < 0) {
        return;
    }
    // As in CrossFade, the pending destination becomes the current state first; StartTransition
    // would otherwise overwrite it without its exit callback.
    if (_layers[static_cast<std::size_t>(layer)].next >= 0) {
        FinishTransition(layer);
    }
    StartTransition(layer, state, seconds, normalizedOffset);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    const LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    return StateInfo(layer, runtime.current, runtime.currentTime);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    const LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    // Outside a transition `next` is -1, for which StateInfo returns a default info.
    return StateInfo(layer, runtime.next, runtime.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<std::size_t>(layer)].next >= 0;
}

// Adds the behaviour to this animator's own list for the state; setting a controller discards it.
// If the state is already active, OnStateEnter isn't called for it now, only on the next entry.
// The returned reference survives later additions, because the list holds pointers.
StateMachineBehaviour& Animator::AddStateBehaviour(int layer, std::string_view stateName,
                                                   std::unique_ptr<StateMachineBehaviour> behaviour) {
    const int state = _controller && layer >= 0 && layer < LayerCount()
                          ? _controller->Layers()[static_cast<std::size_t>(layer)].FindState(StringToHash(stateName))
                          : -1;
    if (state < 0 || !behaviour) {
        throw ArgumentOutOfRangeError("AddStateBehaviour: no such layer and state, or no behaviour.");
    }
    auto& behaviours = _layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].behaviours;
    behaviours.push_back(std::move(behaviour));
    return *behaviours.back();
}

const AnimationClip* Animator::ClipOf(int layer, int state) const {
    return _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].clip.get();
}

// Seconds that one pass of the state counts as, before any speed is applied. It is always above
// zero, even for a clip of length 0, so callers can divide by it.
float Animator::PassLength(int layer, int state) const {
    if (state < 0) {
        return EmptyStateSeconds;
    }
    const AnimationClip* clip = ClipOf(layer, state);
    return clip == nullptr ? EmptyStateSeconds : std::max(clip->Length(), ShortestPassSeconds);
}

AnimatorStateInfo Animator::StateInfo(int layer, int state, float time) const {
    if (!_controller || state < 0) {
        return {};
    }
    const AnimatorState& description =
        _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    const float pass = PassLength(layer, state);
    AnimatorStateInfo info;
    info.fullPathHash = description.fullPathHash;
    info.shortNameHash = description.nameHash;
    // Not wrapped: 3 seconds into a clip of 2 seconds gives 1.5, the whole part counting finished
    // passes.
    info.normalizedTime = time / pass;
    info.speed = description.speed;
    // The time a pass takes at the state's speed: 2 seconds at speed 0.5 gives 4. A speed of 0
    // would divide by zero, so the plain pass length is reported. The animator's own speed isn't
    // included.
    info.length = description.speed != 0.0f ? pass / std::fabs(description.speed) : pass;
    info.loop = description.clip != nullptr && description.clip->IsLooping();
    return info;
}

} // namespace engine

namespace engine {

namespace {

// Where a property lives in the pose: the kind of channel, and the position of the value within
// that channel.
struct PropertyTarget {
    int group;
    int component;
};

// The indices of `Animator::ChannelGroup` that hold component fields.
constexpr int GroupFloat = 4;
constexpr int GroupColor = 5;

// Relies on the order of AnimatedProperty, where the vector properties come in threes and Active
// follows them. LocalEulerAnglesY has index 4 and gives group 1, component 1; Active has 9 and
// gives group 3, component 0. ComponentColorB gives the colour group, component 2.
PropertyTarget TargetOf(AnimatedProperty property) {
    constexpr int vectorComponents = 3;
    const int index = static_cast<int>(property);
    if (property <= AnimatedProperty::Active) {
        return {index / vectorComponents, index % vectorComponents};
    }
    if (property == AnimatedProperty::ComponentFloat) {
        return {GroupFloat, 0};
    }
    return {GroupColor, index - static_cast<int>(AnimatedProperty::ComponentColorR)};
}

/// Whether a described field reads and writes as the group's kind of value (a number or a colour).
bool FieldHolds(const FieldDescription& field, Component& component, int group) {
    nlohmann::json value;
    JsonWriter writer;
    // The cast yields the address of the complete object instead of its Component base. BindCurve
    // accepts only components whose exact type is the described one, so this address fits the
    // description.
    field.Write(dynamic_cast<void*>(&component), value, writer);
    if (group == GroupFloat) {
        return value.is_number();
    }
    // Whether a value is a colour is found by trying to read it as one; the exception just means
    // no.
    try {
        Color color;
        JsonReader reader;
        ReadValue(value, color, reader);
        return true;
    } catch (const JsonValueError&) {
        return false;
    }
}

// Fills one value for a number and four for a colour. The field must have passed FieldHolds, as
// there is no fallback here for a value of another kind.
void ReadField(const FieldDescription& field, Component& component, int group, float* values) {
    nlohmann::json value;
    JsonWriter writer;
    field.Write(dynamic_cast<void*>(&component), value, writer);
    if (group == GroupFloat) {
        values[0] = value.get<float>();
        return;
    }
    Color color;
    JsonReader reader;
    ReadValue(value, color, reader);
    values[0] = color.r;
    values[1] = color.g;
    values[2] = color.b;
    values[3] = color.a;
}

/// Writes through the field's description; the colour goes as a kept array of four numbers, so that a step
/// allocates nothing.
void WriteField(const FieldDescription& field, Component& component, int group, const float* values) {
    // One array shared by all calls; its four numbers are overwritten before each colour is handed
    // on.
    static nlohmann::json colour = nlohmann::json::array({0.0f, 0.0f, 0.0f, 0.0f});
    JsonReader reader;
    // A setter that throws is logged, and the remaining channels are still written.
    Guarded([&] {
        if (group == GroupFloat) {
            field.Read(dynamic_cast<void*>(&component), nlohmann::json(values[0]), reader);
            return;
        }
        for (std::size_t c = 0; c < colour.size(); ++c) {
            colour[c] = values[c];
        }
        field.Read(dynamic_cast<void*>(&component), colour, reader);
    });
}

} // namespace

// Stepping ----------------------------------------------------------------------------------------------------------

void Animator::Update(float deltaSeconds) {
    if (!_controller) {
        return;
    }
    const std::shared_ptr<const AnimatorController> keep = _controller; // callbacks may swap the controller
    if (!_bound) {
        Bind();
    }
    // Negative time counts as none, and the animator's speed scales what is left before each state
    // applies its own.
    const float delta = std::max(deltaSeconds, 0.0f) * _speed;
    // StepLayer collects the time spans played here; DeliverEvents replays them once the pose has
    // been written.
    _eventWindows.clear();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        StepLayer(layer, delta);
        if (_controller != keep) {
            // An exit or enter callback replaced the controller, so the layers were rebuilt and
            // the collected spans belong to the old one. The new controller begins with the next
            // Update.
            return;
        }
    }
    WritePose();
    // After the pose, so that receivers find the object as it looks at the end of this step.
    // `keep` also holds on to the clips that the spans point to if a receiver changes the
    // controller.
    DeliverEvents();
    if (_controller == keep) {
        UpdateBehaviours();
    }
}

// Advances the current state, and during a transition the incoming one too, recording what each of
// them played for the events. Transitions are tested only while none is running, so conditions
// can't interrupt a blend; Play and CrossFade can.
void Animator::StepLayer(int layer, float delta) {
    LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    if (runtime.current < 0) {
        return;
    }
    const auto& states = _controller->Layers()[static_cast<std::size_t>(layer)].states;
    const float previous = runtime.currentTime;
    runtime.currentTime += delta * states[static_cast<std::size_t>(runtime.current)].speed;
    if (const AnimationClip* clip = ClipOf(layer, runtime.current)) {
        // The span is recorded before any transition is looked at, so events passed in a state's
        // last step are still delivered.
        _eventWindows.push_back({clip, previous, runtime.currentTime, runtime.currentFresh});
    }
    // Only the first step of a play includes its starting point; later steps begin where the
    // previous one ended and would report an event there twice.
    runtime.currentFresh = false;
    if (runtime.next < 0) {
        TryTransitions(layer, previous);
        return;
    }
    const float previousNext = runtime.nextTime;
    runtime.nextTime += delta * states[static_cast<std::size_t>(runtime.next)].speed;
    if (const AnimationClip* clip = ClipOf(layer, runtime.next)) {
        _eventWindows.push_back({clip, previousNext, runtime.nextTime, runtime.nextFresh});
    }
    runtime.nextFresh = false;
    // Counts in the animator's time, without the speed of either state, so a slow state doesn't
    // stretch the blend.
    runtime.transitionElapsed += delta;
    if (runtime.transitionElapsed >= runtime.transitionDuration) {
        FinishTransition(layer);
    }
}

// Starts the first transition that is ready: those from any state go before those of the current
// state, and within each group the controller's order decides. At most one is taken per step.
bool Animator::TryTransitions(int layer, float previousTime) {
    const AnimatorLayer& description = _controller->Layers()[static_cast<std::size_t>(layer)];
    const int current = _layers[static_cast<std::size_t>(layer)].current;
    for (const int source : {AnimatorTransition::AnyState, current}) {
        for (const AnimatorTransition& transition : description.transitions) {
            if (transition.source != source || !TransitionReady(layer, transition, previousTime)) {
                continue;
            }
            // Triggers are used up only by the transition that is taken; one whose other
            // conditions fail leaves them set for a later step. This comes before StartTransition,
            // so a trigger set by an enter callback survives.
            ConsumeTriggers(transition);
            // A duration that isn't fixed is a share of the current state's pass: 0.5 of a 2
            // second clip blends for 1 second.
            const float seconds =
                transition.hasFixedDuration ? transition.duration : transition.duration * PassLength(layer, current);
            StartTransition(layer, transition.destination, seconds, transition.offset);
            return true;
        }
    }
    return false;
}

// True when every condition holds and the exit time, if there is one, has been reached. A
// transition with neither is ready at once.
bool Animator::TransitionReady(int layer, const AnimatorTransition& transition, float previousTime) const {
    const LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    // Without this test a transition from any state would restart its own destination for as long
    // as its conditions hold.
    if (transition.source == AnimatorTransition::AnyState && transition.destination == runtime.current &&
        !transition.canTransitionToSelf) {
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue& value = _parameters[static_cast<std::size_t>(condition.parameter)];
        const bool isInt =
            _controller->Parameters()[static_cast<std::size_t>(condition.parameter)].type == AnimatorParameterType::Int;
        // Integers are compared as floats, because the threshold is one. If and IfNot use the flag
        // instead, which serves both bools and triggers.
        const float number = isInt ? static_cast<float>(value.integer) : value.number;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = value.flag;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !value.flag;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    if (!transition.hasExitTime) {
        return true;
    }
    const float pass = PassLength(layer, runtime.current);
    const float now = runtime.currentTime / pass;
    const AnimationClip* clip = ClipOf(layer, runtime.current);
    // An exit time below 1 on a looping clip comes round in every pass. From 1 upwards it counts
    // passes since the start, so 2.5 is reached after two and a half of them, by the plain
    // comparison at the end.
    if (clip != nullptr && clip->IsLooping() && transition.exitTime < 1.0f) {
        // Every pass crosses the exit time once: is there a whole n >= 0 with before < n + exitTime <= now?
        const float crossed = std::floor(now - transition.exitTime);
        // With exit time 0.75 and a step from 1.7 to 1.8 passes, `crossed` is floor(1.05) = 1 and
        // `before` is floor(0.95) = 0, so the point was passed. The next step to 1.9 gives 1 and
        // 1: conditions that come true only now wait for the next pass.
        const float before = std::floor(previousTime / pass - transition.exitTime);
        return crossed >= 0.0f && crossed > before;
    }
    // Stays true once reached, since the time keeps counting past the end, so conditions that are
    // met later still let the transition go.
    return now >= transition.exitTime;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        // Bools tested by the same transition keep their value; only triggers are lowered.
        if (_controller->Parameters()[static_cast<std::size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger) {
            _parameters[static_cast<std::size_t>(condition.parameter)].flag = false;
        }
    }
}

// Begins a blend of `seconds` towards `destination`, starting it `normalizedOffset` passes in. No
// other transition may be pending on the layer.
void Animator::StartTransition(int layer, int destination, float seconds, float normalizedOffset) {
    const float time = normalizedOffset * PassLength(layer, destination);
    // A blend without duration is a plain switch. It also keeps transitionDuration above zero, by
    // which WritePose divides.
    if (seconds <= 0.0f) {
        SwitchState(layer, destination, time);
        return;
    }
    LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    runtime.next = destination;
    runtime.nextTime = time;
    runtime.nextFresh = true;
    runtime.transitionElapsed = 0.0f;
    runtime.transitionDuration = seconds;
    // The destination is entered when the blend begins, while the old state exits only in
    // FinishTransition, so both get updates in between.
    CallBehaviours(layer, destination, StateInfo(layer, destination, time), CallEnter);
}

// Makes the incoming state the current one, with the time it has already played. The old state's
// info is taken first, because its time is about to be overwritten.
void Animator::FinishTransition(int layer) {
    LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    const int old = runtime.current;
    const AnimatorStateInfo oldInfo = StateInfo(layer, old, runtime.currentTime);
    runtime.current = runtime.next;
    runtime.currentTime = runtime.nextTime;
    // Carried over for a blend that is cut short before its first step: an event exactly at the
    // starting offset is then still reported.
    runtime.currentFresh = runtime.nextFresh;
    runtime.next = -1;
    CallBehaviours(layer, old, oldInfo, CallExit);
}

// Replaces the current state at once; the old one exits before the new one is entered, unlike in a
// blend. An `old` of -1 means the layer had no state yet, so nothing exits.
void Animator::SwitchState(int layer, int state, float time) {
    const std::shared_ptr<const AnimatorController> keep = _controller;
    LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    const int old = runtime.current;
    const AnimatorStateInfo oldInfo = StateInfo(layer, old, runtime.currentTime);
    runtime.current = state;
    runtime.currentTime = time;
    runtime.currentFresh = true;
    if (old >= 0) {
        CallBehaviours(layer, old, oldInfo, CallExit);
    }
    // The exit callback may have played another state or set another controller, and then entering
    // `state` would be wrong. The controller is compared first because the layer index is only
    // known to fit the old one, and the layer is looked up afresh because `runtime` may no longer
    // be valid.
    if (_controller == keep && _layers[static_cast<std::size_t>(layer)].current == state) {
        CallBehaviours(layer, state, StateInfo(layer, state, time), CallEnter);
    }
}

// Calls one method on every behaviour of a state, stopping as soon as a callback replaces the
// controller. Holding the old controller keeps its address in use, so a new one can't be mistaken
// for it.
void Animator::CallBehaviours(int layer, int state, const AnimatorStateInfo& info, int callback) {
    const std::shared_ptr<const AnimatorController> keep = _controller;
    for (std::size_t i = 0;; ++i) {
        if (_controller != keep || state < 0) {
            return;
        }
        // Fetched again on each turn, because a callback may add a behaviour and so move the list.
        // A behaviour added to this state meanwhile is called in the same round.
        auto& behaviours = _layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].behaviours;
        if (i >= behaviours.size()) {
            return;
        }
        StateMachineBehaviour* behaviour = behaviours[i].get();
        if (behaviour == nullptr) {
            continue;
        }
        Guarded([&] {
            if (callback == CallEnter) {
                behaviour->OnStateEnter(*this, info, layer);
            } else if (callback == CallUpdate) {
                behaviour->OnStateUpdate(*this, info, layer);
            } else {
                behaviour->OnStateExit(*this, info, layer);
            }
        });
    }
}

void Animator::UpdateBehaviours() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
        // Read before the first callback, after which `runtime` may refer to layers that no longer
        // exist.
        const int current = runtime.current;
        const int next = runtime.next;
        const AnimatorStateInfo nextInfo = StateInfo(layer, next, runtime.nextTime);
        CallBehaviours(layer, current, StateInfo(layer, current, runtime.currentTime), CallUpdate);
        if (next >= 0 && layer < LayerCount()) {
            CallBehaviours(layer, next, nextInfo, CallUpdate);
        }
    }
}

// Pose --------------------------------------------------------------------------------------------------------------

int Animator::ChannelFor(SceneObject& target, ChannelGroup group, Component* component, const FieldDescription* field) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        if (channel.group == group && channel.target.Get() == &target && channel.component.Get() == component &&
            channel.field == field) {
            return static_cast<int>(i);
        }
    }
    _channels.push_back({Ref<SceneObject>(&target), group, Ref<Component>(component), field, 0});
    return static_cast<int>(_channels.size()) - 1;
}

// Resolves a curve to its slot in the pose arrays: channel index times ChannelWidth plus
// component, so localPosition.y on channel 2 gets 2 * ChannelWidth + 1. A curve whose object,
// component or field can't be found logs a warning and gets -1, which leaves the clip's other
// curves working.
int Animator::BindCurve(const AnimationClip& clip, const AnimationCurveBinding& binding) {
    SceneObject* target = GetSceneObject().Find(binding.path);
    if (target == nullptr) {
        Log::Warning("Animator on '{}': clip '{}' animates '{}', which isn't there.", GetSceneObject().Name(),
                     clip.Name(), binding.path);
        return -1;
    }
    const PropertyTarget property = TargetOf(binding.property);
    const auto group = static_cast<ChannelGroup>(property.group);
    // Transform values and the active flag belong to the object itself, so their channel needs no
    // component or field.
    if (group != ChannelGroup::Float && group != ChannelGroup::Color) {
        return ChannelFor(*target, group, nullptr, nullptr) * ChannelWidth + property.component;
    }
    const TypeDescription* type = Types::Find(binding.component);
    const FieldDescription* field = type != nullptr ? type->FindField(binding.field) : nullptr;
    Component* component = nullptr;
    for (const auto& candidate : target->Components()) {
        Component& present = *candidate;
        // Matches the exact type, so a component of a derived type doesn't count. The first match
        // is used if the object has several.
        if (type != nullptr && std::type_index(typeid(present)) == type->Type()) {
            component = &present;
            break;
        }
    }
    // FieldHolds comes last, since it needs both the component and the field.
    if (component == nullptr || field == nullptr || !FieldHolds(*field, *component, property.group)) {
        Log::Warning("Animator on '{}': clip '{}' animates {}.{} on '{}', which has no such {} field.",
                     GetSceneObject().Name(), clip.Name(), binding.component, binding.field, binding.path,
                     group == ChannelGroup::Float ? "number" : "colour");
        return -1;
    }
    return ChannelFor(*target, group, component, field) * ChannelWidth + property.component;
}

// Gives every curve of every state its slot, then sizes the arrays and reads the starting values.
// The curves have to go first, because they decide how many channels there are. Objects and
// components are looked up only here, not in each step.
void Animator::Bind() {
    _channels.clear();
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        const AnimatorLayer& description = _controller->Layers()[layer];
        for (std::size_t state = 0; state < description.states.size(); ++state) {
            std::vector<int>& slots = _layers[layer].states[state].slots;
            slots.clear();
            const AnimationClip* clip = description.states[state].clip.get();
            for (std::size_t curve = 0; clip != nullptr && curve < clip->Curves().size(); ++curve) {
                // Unresolved curves are added as -1 too, so that `slots` lines up with the clip's
                // curves by index.
                slots.push_back(BindCurve(*clip, clip->Curves()[curve]));
            }
        }
    }
    const std::size_t slotCount = _channels.size() * ChannelWidth;
    _pose.assign(slotCount, 0.0f);
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        // The pose starts from what the object shows now, which is what a partly weighted layer or
        // blend mixes with at first.
        ReadRestingValue(_channels[channel], &_pose[channel * ChannelWidth]);
    }
    _sum.assign(slotCount, 0.0f);
    _coverage.assign(slotCount, 0.0f);
    _previous.assign(slotCount, 0.0f);
    _touched.assign(slotCount, 0);
    // StepLayer adds at most two spans per layer, one for the current and one for the incoming
    // state, so steps needn't grow the list.
    _eventWindows.reserve(_layers.size() * 2);
    _bound = true;
}

// Adds the state's curve values, scaled by `weight`, to _sum and the weight itself to _coverage.
// The coverage tells WritePose how much of a slot the states supplied. A state without a clip adds
// nothing.
void Animator::AccumulateState(int layer, int state, float time, float weight) {
    const AnimationClip* clip = ClipOf(layer, state);
    if (clip == nullptr || weight <= 0.0f) {
        return;
    }
    const float local = clip->LocalTime(time);
    const auto curves = clip->Curves();
    const std::vector<int>& slots =
        _layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].slots;
    for (std::size_t i = 0; i < curves.size() && i < slots.size(); ++i) {
        if (slots[i] >= 0) {
            const auto slot = static_cast<std::size_t>(slots[i]);
            _sum[slot] += weight * curves[i].curve.Evaluate(local);
            _coverage[slot] += weight;
        }
    }
}

// Blends the layers from 0 upwards into _pose and writes the channels that some state animates.
// _pose persists between steps, so a slot that no curve reaches keeps its last value.
void Animator::WritePose() {
    std::copy(_pose.begin(), _pose.end(), _previous.begin());
    std::fill(_touched.begin(), _touched.end(), 0);
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
        const float layerWeight = layer == 0 ? 1.0f : runtime.weight;
        if (runtime.current < 0 || layerWeight <= 0.0f) {
            continue;
        }
        // Cleared for each layer, because each one is blended by itself before it is laid over the
        // pose of those below.
        std::fill(_sum.begin(), _sum.end(), 0.0f);
        std::fill(_coverage.begin(), _coverage.end(), 0.0f);
        if (runtime.next >= 0) {
            // At 0.1 of 0.4 seconds the blend is 0.25: the current state counts 0.75 and the
            // incoming one 0.25.
            const float blend = Clamp01(runtime.transitionElapsed / runtime.transitionDuration);
            AccumulateState(layer, runtime.current, runtime.currentTime, 1.0f - blend);
            AccumulateState(layer, runtime.next, runtime.nextTime, blend);
        } else {
            AccumulateState(layer, runtime.current, runtime.currentTime, 1.0f);
        }
        for (std::size_t slot = 0; slot < _pose.size(); ++slot) {
            if (_coverage[slot] > 0.0f) {
                const float coverage = std::min(_coverage[slot], 1.0f);
                // The share that no state covers keeps the value already in the pose. With 10 in
                // the pose and just one of two blending states giving 20 at weight 0.25, the
                // coverage is 0.25 and the sum 5, so the layer's value is 10 * 0.75 + 5 = 12.5. A
                // layer weight of 0.5 then moves the pose to 11.25.
                const float layerValue = _pose[slot] * (1.0f - coverage) + _sum[slot];
                _pose[slot] += (layerValue - _pose[slot]) * layerWeight;
                _touched[slot] = 1;
            }
        }
    }
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        const std::size_t first = channel * ChannelWidth;
        bool touched = false;
        bool changed = false;
        for (std::size_t c = first; c < first + ChannelWidth; ++c) {
            touched = touched || _touched[c] != 0;
            changed = changed || (_touched[c] != 0 && _pose[c] != _previous[c]);
        }
        // Channels that no curve reached in this step aren't written, which leaves their
        // properties to other code.
        if (touched && _channels[channel].target) {
            WriteChannel(_channels[channel], &_pose[first], &_touched[first], changed);
        }
    }
}

// Fills in a channel's starting values from the object. The active flag becomes 1 or 0 in the
// first slot, so that curves can blend it like any number.
void Animator::ReadRestingValue(const Channel& channel, float* values) const {
    const SceneObject& target = *channel.target;
    const Transform& transform = target.GetTransform();
    Vector3 vector;
    switch (channel.group) {
    case ChannelGroup::Position:
        vector = transform.LocalPosition();
        break;
    case ChannelGroup::Euler:
        vector = transform.LocalEulerAngles();
        break;
    case ChannelGroup::Scale:
        vector = transform.LocalScale();
        break;
    case ChannelGroup::Active:
        vector.x = target.ActiveSelf() ? 1.0f : 0.0f;
        break;
    case ChannelGroup::Float:
    case ChannelGroup::Color:
        ReadField(*channel.field, *channel.component, static_cast<int>(channel.group), values);
        return;
    }
    values[0] = vector.x;
    values[1] = vector.y;
    values[2] = vector.z;
}

void Animator::WriteChannel(Channel& channel, const float* values, const unsigned char* touched, bool changed) {
    SceneObject& target = *channel.target;
    Transform& transform = target.GetTransform();
    const bool fieldGroup = channel.group == ChannelGroup::Float || channel.group == ChannelGroup::Color;
    // A writtenPose of 0 marks a channel not yet written, which is written in any case. After that
    // an unchanged value is skipped, but a transform whose version shows that something else moved
    // it is written again. Fields have no version: a value set on one by other code stays until
    // the animated value changes.
    if (!changed && channel.writtenPose != 0 && (fieldGroup || transform.PoseVersion() == channel.writtenPose)) {
        return;
    }
    // Starts from the object's present vector and replaces only the animated components, so a
    // curve on y leaves x and z as other code set them.
    const auto merge = [&](Vector3 vector) {
        float* components[] = {&vector.x, &vector.y, &vector.z};
        for (std::size_t c = 0; c < std::size(components); ++c) {
            if (touched[c] != 0) {
                *components[c] = values[c];
            }
        }
        return vector;
    };
    switch (channel.group) {
    case ChannelGroup::Position:
        transform.SetLocalPosition(merge(transform.LocalPosition()));
        break;
    case ChannelGroup::Euler:
        transform.SetLocalEulerAngles(merge(transform.LocalEulerAngles()));
        break;
    case ChannelGroup::Scale:
        transform.SetLocalScale(merge(transform.LocalScale()));
        break;
    case ChannelGroup::Active:
        // A value of exactly one half counts as inactive. SetActive is called only when the state
        // really changes.
        if (target.ActiveSelf() != (values[0] > ActiveThreshold)) {
            target.SetActive(values[0] > ActiveThreshold);
        }
        break;
    case ChannelGroup::Float:
    case ChannelGroup::Color:
        if (Component* component = channel.component.Get()) {
            WriteField(*channel.field, *component, static_cast<int>(channel.group), values);
        }
        break;
    }
    // Read after the write, so that the animator's own change isn't taken for a foreign one in the
    // next step. Fields just store 1, meaning written.
    channel.writtenPose = fieldGroup ? 1 : transform.PoseVersion();
}

// Events ------------------------------------------------------------------------------------------------------------

void Animator::DeliverEvents() {
    bool gathered = false;
    for (std::size_t i = 0; i < _eventWindows.size(); ++i) {
        // Copied because a receiver may call back into the animator and change the list that the
        // span came from.
        const EventWindow window = _eventWindows[i];
        window.clip->VisitEvents(window.from, window.to, window.includeFrom, [&](const AnimationEvent& event) {
            // Receivers are looked up at the first event and reused for the rest of the step, so a
            // step without events skips the search.
            if (!gathered) {
                _receivers.clear();
                GetSceneObject().GetComponents<IAnimationEventReceiver>(_receivers);
                gathered = true;
            }
            for (IAnimationEventReceiver* receiver : _receivers) {
                // Guarded one by one, so an exception in one receiver doesn't keep the event from
                // the others.
                Guarded([&] { receiver->HandleAnimationEvent(event); });
            }
        });
    }
}

} // namespace engine
