/*
 * Turns animator callbacks into one `Send` per entry, at a moment set by the mode. Entry resets
 * the flags and works out the countdown, updates run it down, and exits go through `TryExitFire`.
 * Every firing passes through `Fire`, which keeps the flags in step.
 */
#include "toolkit/vfx/AnimationStateEventSender.h"

#include <algorithm>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Time.h"

namespace quillora {

void DescribeEnum(engine::EnumBuilder<AnimationStateEventSender::Mode>& values) {
    values.Value("OnEnter", AnimationStateEventSender::Mode::OnEnter);
    values.Value("OnExit", AnimationStateEventSender::Mode::OnExit);
    values.Value("AfterDelay", AnimationStateEventSender::Mode::AfterDelay);
}

void AnimationStateEventSender::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    // Entering again before the entry has fired or been left is ignored, so a running delay is not
    // restarted.
    if (_isEnterTriggered) {
        return;
    }
    _isEnterTriggered = true;
    _isExitTriggered = false;
    _done = false;
    if (_delay > 0.0f) {
        // A delay of 2 in a state 1.5 s long becomes 1.5, so it can still fire before the state
        // ends.
        _time = std::min(_delay, stateInfo.length);
    } else if (_delay < 0.0f) {
        // For a 2 s state, -0.5 gives 1.5 s, while -3 is held at 0 and fires on the first update.
        _time = std::max(stateInfo.length + _delay, 0.0f);
    } else {
        _time = 0.0f;
    }
    if (_mode == Mode::OnEnter || (_mode == Mode::AfterDelay && _delay == 0.0f)) {
        Fire(false);
    }
}

void AnimationStateEventSender::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_mode != Mode::AfterDelay || _done) {
        return;
    }
    _time -= engine::Time::UnscaledDeltaTime();
    if (_time <= 0.0f) {
        Fire(false);
    }
}

void AnimationStateEventSender::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    TryExitFire();
    // Leaving ends this entry: a delay that has not fired must not carry over into the next one.
    _isEnterTriggered = false;
    _time = 0.0f;
}

void AnimationStateEventSender::OnStateMachineEnter(engine::Animator&, int) {
    _isSubState = true;
}

void AnimationStateEventSender::OnStateMachineExit(engine::Animator&, int) {
    // Cleared first, because `TryExitFire` refuses to fire while the flag is set.
    _isSubState = false;
    TryExitFire();
}

void AnimationStateEventSender::TryExitFire() {
    if (_mode == Mode::OnExit && !_done && !_isExitTriggered && !_isSubState) {
        Fire(true);
    }
}

void AnimationStateEventSender::Fire(bool onExit) {
    _isEnterTriggered = false;
    // Set before `Send`, so a `SendInternal` made from within the action does not fire again.
    _done = true;
    if (onExit) {
        _isExitTriggered = true;
    }
    Send();
}

void AnimationStateEventSender::ForceSend() {
    Fire(false);
}

void AnimationStateEventSender::SendInternal() {
    if (!_done) {
        Fire(false);
    }
}

} // namespace quillora
