/*
 * Runs a pin's life on screen as three scale effects. The pop-in and the shrink scale the pin's
 * own transform, the idle pulse scales the animation root, and each side has its own tween id. An
 * animated Show chains them: ButtonPop::In completes, PlayScaleFx waits out the delay, StartPulse
 * loops. Show, Hide and destruction all go through KillAllTweens, so no effect of an earlier state
 * carries on into the next.
 */
#include "game/maps/common/PinButtonBase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/maps/common/ButtonPop.h"
#include "ui/controls/QuillButton.h"

namespace stowly::maps {

namespace {

constexpr float PulseWait = 2.0f;
constexpr float PulseScale = 1.1f;
constexpr float PulseUpSeconds = 0.2f;
constexpr float PulseDownSeconds = 0.3f;

} // namespace

void PinButtonBase::Describe(engine::TypeBuilder<PinButtonBase>& type) {
    type.Field("_button", &PinButtonBase::_button);
    type.Field("_rectTransform", &PinButtonBase::_rectTransform);
    type.Field("_animationRoot", &PinButtonBase::_animationRoot);
}

void PinButtonBase::HandleCreated() {
    if (_button) {
        _button->OnClick.Subscribe(*this, [this] { Click.Raise(); });
    }
}

void PinButtonBase::HandleDestroyed() {
    KillAllTweens();
}

bool PinButtonBase::Interactable() const {
    return _button && _button->Interactable();
}

void PinButtonBase::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
}

void PinButtonBase::Show(bool animate, float fxDelay) {
    GetSceneObject().SetActive(true);
    // A shrink still running would deactivate the pin at its end, although this call has just
    // activated it.
    KillAllTweens();
    if (!animate) {
        PlayScaleFx(fxDelay);
        return;
    }
    // ButtonPop::In grows from the present scale, so a pin already at 1 would show no motion
    // without this.
    GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::Ref<PinButtonBase> self(*this);
    ButtonPop::In(*this).OnComplete([self, fxDelay] {
        if (self) {
            self->PlayScaleFx(fxDelay);
        }
    });
}

void PinButtonBase::Hide(bool animate) {
    KillAllTweens();
    if (!animate) {
        GetSceneObject().SetActive(false);
        return;
    }
    ButtonPop::Out(*this);
}

void PinButtonBase::KillAllTweens() {
    engine::Tweens::Kill(engine::TweenId(this));
    if (engine::RectTransform* root = _animationRoot.Get()) {
        engine::Tweens::Kill(engine::TweenId(root));
        // A pulse killed at its peak would otherwise leave the root at 1.1.
        root->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void PinButtonBase::PlayScaleFx(float delay) {
    engine::RectTransform* root = _animationRoot.Get();
    if (root == nullptr || !IdleAnimationEnabled()) {
        return;
    }
    if (delay <= 0.0f) {
        StartPulse();
        return;
    }
    engine::Ref<PinButtonBase> self(*this);
    // The root's id on the delay lets KillAllTweens also stop a pulse that hasn't begun yet.
    engine::Tweens::Delay(
        *this, delay,
        [self] {
            if (self) {
                self->StartPulse();
            }
        },
        true)
        .SetId(engine::TweenId(root));
}

void PinButtonBase::StartPulse() {
    engine::RectTransform* root = _animationRoot.Get();
    if (root == nullptr) {
        return;
    }
    engine::Transform& transform = root->GetTransform();
    engine::Sequence pulse = engine::Tweens::CreateSequence(*this);
    // The wait comes first, and a full round lasts 2.5 s. After an animated Show with a delay of 1
    // s, the first swell starts 0.3 + 1 + 2 = 3.3 s in.
    pulse.AppendInterval(PulseWait)
        .Append(engine::TransformTweens::Scale(transform, PulseScale, PulseUpSeconds).SetEase(engine::Ease::InQuad))
        .Append(engine::TransformTweens::Scale(transform, 1.0f, PulseDownSeconds).SetEase(engine::Ease::OutBack));
    pulse.SetLoops(-1).SetUnscaled(true).SetId(engine::TweenId(root));
}

} // namespace stowly::maps
