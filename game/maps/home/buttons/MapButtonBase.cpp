#include "game/maps/home/buttons/MapButtonBase.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/controls/QuillButton.h"

namespace stowly::home {

namespace {

constexpr float PopInSeconds = 0.3f;
constexpr float PopOutSeconds = 0.1f;
constexpr float PulseWait = 2.0f;
constexpr float PulseScale = 1.1f;
constexpr float PulseUpSeconds = 0.2f;
constexpr float PulseDownSeconds = 0.3f;

} // namespace

void MapButtonBase::Describe(engine::TypeBuilder<MapButtonBase>& type) {
    type.Field("_button", &MapButtonBase::_button);
    type.Field("_rectTransform", &MapButtonBase::_rectTransform);
    type.Field("_animationRoot", &MapButtonBase::_animationRoot);
    type.Field("_enableIdleAnimation", &MapButtonBase::_enableIdleAnimation);
    type.Field("_icon", &MapButtonBase::_icon);
}

void MapButtonBase::HandleCreated() {
    if (_button) {
        _button->OnClick.Subscribe(*this, [this] { Click.Raise(); });
    }
}

void MapButtonBase::HandleDestroyed() {
    KillAllTweens();
}

bool MapButtonBase::Interactable() const {
    return _button && _button->Interactable();
}

void MapButtonBase::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
}

void MapButtonBase::Show(bool animate, float fxDelay) {
    GetSceneObject().SetActive(true);
    KillAllTweens();
    if (!animate) {
        PlayScaleFx(fxDelay);
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::Ref<MapButtonBase> self(*this);
    engine::TransformTweens::Scale(transform, 1.0f, PopInSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this))
        .OnComplete([self, fxDelay] {
            if (self) {
                self->PlayScaleFx(fxDelay);
            }
        });
}

void MapButtonBase::Hide(bool animate) {
    KillAllTweens();
    if (!animate) {
        GetSceneObject().SetActive(false);
        return;
    }
    engine::Ref<MapButtonBase> self(*this);
    engine::TransformTweens::Scale(GetTransform(), 0.0f, PopOutSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this))
        .OnComplete([self] {
            if (self) {
                self->GetSceneObject().SetActive(false);
            }
        });
}

void MapButtonBase::KillAllTweens() {
    engine::Tweens::Kill(engine::TweenId(this));
    if (engine::RectTransform* root = _animationRoot.Get()) {
        engine::Tweens::Kill(engine::TweenId(root));
        root->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void MapButtonBase::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* icon = _icon.Get()) {
        icon->GetSceneObject().SetActive(sprite != nullptr);
        icon->SetSprite(sprite.get());
        _iconSprite = std::move(sprite);
    }
}

void MapButtonBase::SetIconNativeSize() {
    if (engine::Image* icon = _icon.Get()) {
        icon->SetNativeSize();
    }
}

void MapButtonBase::PlayScaleFx(float delay) {
    engine::RectTransform* root = _animationRoot.Get();
    if (root == nullptr || !_enableIdleAnimation) {
        return;
    }
    if (delay <= 0.0f) {
        StartPulse();
        return;
    }
    engine::Ref<MapButtonBase> self(*this);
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

void MapButtonBase::StartPulse() {
    engine::RectTransform* root = _animationRoot.Get();
    if (root == nullptr) {
        return;
    }
    engine::Transform& transform = root->GetTransform();
    engine::Sequence pulse = engine::Tweens::CreateSequence(*this);
    pulse.AppendInterval(PulseWait)
        .Append(engine::TransformTweens::Scale(transform, PulseScale, PulseUpSeconds).SetEase(engine::Ease::InQuad))
        .Append(engine::TransformTweens::Scale(transform, 1.0f, PulseDownSeconds).SetEase(engine::Ease::OutBack));
    pulse.SetLoops(-1).SetUnscaled(true).SetId(engine::TweenId(root));
}

} // namespace stowly::home
