/*
 * Shows, animates and hides a pin, makes it follow a linked object and reports taps on it. The
 * pop-in, pulse and hide tweens carry the pin's own id and the press tween is held in _tween, so
 * that each can be stopped. Showing and hiding stop whatever runs first, as these animations all
 * drive the same scale.
 */
#include "game/pins/Pin.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/level/Level.h"
#include "game/level/LevelServices.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/services/ads/IAdsService.h"

namespace stowly {

void Pin::Describe(engine::TypeBuilder<Pin>& type) {
    type.Field("_tranformOffset", &Pin::_tranformOffset);
}

const std::vector<engine::Ref<engine::Transform>>& Pin::Icons() {
    // The children are collected once; icons added after that are not seen. A pin without children
    // looks again on each call.
    if (_internalIcons.empty()) {
        engine::SceneObject& object = GetSceneObject();
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            _internalIcons.emplace_back(object.Child(i).GetTransform());
        }
    }
    return _internalIcons;
}

void Pin::KillTweens() {
    engine::Tweens::Kill(engine::TweenId(this));
    engine::Tweens::KillTarget(GetTransform());
    // The press tween has no id, so the kill by id above does not cover it.
    _tween.Kill();
}

void Pin::ShowPin(PinType pinType, float delay) {
    const auto& icons = Icons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (engine::Transform* icon = icons[i].Get()) {
            icon->GetSceneObject().SetActive(static_cast<int>(i) == static_cast<int>(pinType));
        }
    }
    KillTweens();
    engine::SceneObject& object = GetSceneObject();
    object.SetActive(true);
    // The scale is read only on the first show, before it is zeroed below. After an animated hide
    // it is 0, and reading it again would make the pin pop in to nothing.
    if (!_originalScaleTaken) {
        _originalScale = GetTransform().LocalScale();
        _originalScaleTaken = true;
    }
    GetTransform().SetLocalScale(engine::Vector3::Zero());
    engine::Ref<Pin> self(*this);
    engine::TransformTweens::Scale(GetTransform(), _originalScale, ShowDuration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetId(engine::TweenId(this))
        .OnComplete([self] {
            // The handle tells whether the pin still lives when the tween ends.
            if (self) {
                self->StartPulse();
            }
        });
}

void Pin::StartPulse() {
    quillora::UiMotionExtensions::AnimateBounceInfinite(GetTransform(), PulseAmount, PulseStep)
        .SetId(engine::TweenId(this));
}

void Pin::HidePinWithAnimation() {
    KillTweens();
    engine::Ref<Pin> self(*this);
    engine::TransformTweens::Scale(GetTransform(), engine::Vector3::Zero(), HideDuration)
        .SetEase(engine::Ease::Linear)
        .SetId(engine::TweenId(this))
        .OnComplete([self] {
            if (self) {
                self->HidePin();
            }
        });
}

void Pin::HidePin() {
    KillTweens();
    GetSceneObject().SetActive(false);
}

void Pin::LinkToTransform(engine::Transform& link, const engine::Vector3& pinPosition) {
    GetTransform().SetPosition(pinPosition);
    _linkedTransform = link;
    // With the link at (0, 0, 0), the pin at (0, 2, 0) and a camera direction of (0, 0, 1), the
    // offset is (0, 2, 0), then (0, 2, -10) inside a level. The pin takes the shifted place at its
    // next update.
    _tranformOffset = pinPosition - link.Position();
    if (const Level* level = Level::Current()) {
        _tranformOffset = _tranformOffset - level->CameraDirection() * TowardsCameraOffset;
    }
}

void Pin::CleanUp() {
    _linkedTransform = nullptr;
    Clicked.Clear();
}

void Pin::HandleUpdate() {
    // Without a live link the pin stays where it is.
    if (const engine::Transform* link = _linkedTransform.Get()) {
        GetTransform().SetPosition(link->Position() + _tranformOffset);
    }
}

void Pin::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(this));
    _tween.Kill();
}

void Pin::OnPointerDown(const engine::Vector2& screenPos) {
    // A quick tap may release while the press still grows, so each press tween replaces the one
    // before.
    _tween.Kill();
    _tween = engine::TransformTweens::Scale(GetTransform(), PressScale, PressDuration);
}

void Pin::OnPointerUp(const engine::Vector2& screenPos) {
    _tween.Kill();
    _tween = engine::TransformTweens::Scale(GetTransform(), 1.0f, PressDuration);
}

void Pin::OnClick(const engine::Vector2& screenPos) {
    FeedbacksLibrary::SimulateButtonClick();
    Clicked.Raise(*this);
    // Handlers have run by now; without an ads service the click ends here.
    if (quillora::ads::IAdsService* ads = LevelServices::Ads()) {
        ads->ShowInterstitial(ClickInterstitial, {});
    }
}

bool Pin::CanBeClicked() const {
    return Enabled();
}

} // namespace stowly
