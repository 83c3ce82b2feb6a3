#pragma once

#include <cstdint>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/types/EnumDescription.h"

namespace quillora {

/// Base of animator-state behaviours that fire one action (`Send`) when their state is entered, when it is left,
/// or once it has played for a while. Delays run on unscaled time; a negative delay counts from the end of the
/// state. A state left before its delay fired starts its delay afresh on the next entry.
class AnimationStateEventSender : public engine::StateMachineBehaviour {
public:
    enum class Mode : std::uint8_t { OnEnter = 0, OnExit = 1, AfterDelay = 2 };

    AnimationStateEventSender() = default;
    AnimationStateEventSender(Mode mode, float delay) : _mode(mode), _delay(delay) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    /// A sub-state machine of the state was entered: exits inside it fire nothing until it is left.
    virtual void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash);
    /// The sub-state machine was left; in mode OnExit this fires unless it already fired.
    virtual void OnStateMachineExit(engine::Animator& animator, int stateMachinePathHash);

    /// Fires whatever has fired before.
    void ForceSend();
    /// Fires unless it already fired since the last entry.
    void SendInternal();

    Mode GetMode() const { return _mode; }
    float Delay() const { return _delay; }
    /// Seconds left before a delayed firing.
    float TimeLeft() const { return _time; }

protected:
    /// The action to fire.
    virtual void Send() = 0;

private:
    void Fire(bool onExit);
    void TryExitFire();

    Mode _mode = Mode::OnEnter;
    float _delay = 0.0f;
    float _time = 0.0f;
    bool _done = false;
    bool _isSubState = false;
    bool _isEnterTriggered = false;
    bool _isExitTriggered = false;
};

void DescribeEnum(engine::EnumBuilder<AnimationStateEventSender::Mode>& values);

} // namespace quillora
