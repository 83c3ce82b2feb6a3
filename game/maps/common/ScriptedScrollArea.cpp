/*
 * Moves the camera's focus point and zoom by script. Snap and follow both drive the focus point,
 * so starting one cancels the other, along with gesture and inertia. Zoom has its own tween and
 * can run beside either, though it too cancels the gesture. Snap and zoom are left to the tween
 * engine, while a follow is a small state object advanced from the late update; all of them run on
 * unscaled time.
 */
#include "game/maps/common/ScriptedScrollArea.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace stowly::maps {

namespace {

constexpr float FollowSteepness = -10.0f;

} // namespace

void ScriptedScrollArea::Describe(engine::TypeBuilder<ScriptedScrollArea>& type) {
    type.Base<CameraScrollArea>();
}

void ScriptedScrollArea::SnapTo(const engine::Vector3& value, bool animate, float delay) {
    CancelGesture();
    ResetSnapping();
    ResetInertia();
    CancelFollowing();
    // Clamping up front gives the tween a reachable end point, so its ease-out isn't cut off at
    // the border.
    const engine::Vector3 target = ClampFocusPoint(SnapFocus(value));
    if (!animate) {
        // The jump happens at once; `delay` counts only for the tween.
        SetFocusPoint(target, false);
        return;
    }
    // The tween's callbacks may run after the area is gone, so both check a reference; the zero is
    // returned only in that case.
    engine::Ref<ScriptedScrollArea> self(*this);
    _snapTween = engine::Tweens::To(
                     *this, [self] { return self ? self->FocusPoint() : engine::Vector3::Zero(); },
                     [self](const engine::Vector3& point) {
                         if (self) {
                             self->SetFocusPoint(point, false);
                         }
                     },
                     target, SnapSeconds)
                     .SetEase(engine::Ease::OutExpo)
                     .SetDelay(delay)
                     .SetUnscaled(true);
}

void ScriptedScrollArea::ZoomTo(float value, bool animate) {
    CancelGesture();
    ResetZooming();
    const float target = ClampZoom(value);
    // The clamped target is compared, so asking for more zoom at the limit does nothing. An
    // earlier zoom tween has been stopped by now all the same.
    if (std::abs(target - Zoom()) < ZoomTolerance) {
        return;
    }
    if (!animate) {
        SetZoom(target);
        return;
    }
    engine::Ref<ScriptedScrollArea> self(*this);
    _zoomTween = engine::Tweens::To(
                     *this, [self] { return self ? self->Zoom() : 1.0f; },
                     [self](float zoom) {
                         if (self) {
                             self->SetZoom(zoom);
                         }
                     },
                     target, ZoomSeconds)
                     .SetEase(engine::Ease::OutCubic)
                     .SetUnscaled(true);
}

void ScriptedScrollArea::FollowTarget(engine::Transform* target, const engine::Vector3& offset, float duration) {
    CancelGesture();
    ResetSnapping();
    ResetInertia();
    CancelFollowing();
    // A null target starts no follow, yet the gesture, snap and follow before it have already been
    // ended.
    if (target == nullptr) {
        return;
    }
    _followAction = std::make_unique<FollowAction>();
    _followAction->Duration = duration;
    _followAction->Target = engine::Ref<engine::Transform>(target);
    _followAction->Offset = offset;
}

void ScriptedScrollArea::CancelFollowing() {
    _followAction.reset();
}

void ScriptedScrollArea::ResetSnapping() {
    if (_snapTween.IsActive()) {
        _snapTween.Kill();
    }
    _snapTween = {};
}

void ScriptedScrollArea::ResetZooming() {
    if (_zoomTween.IsActive()) {
        _zoomTween.Kill();
    }
    _zoomTween = {};
}

bool ScriptedScrollArea::IsSnapping() const {
    return _snapTween.IsActive();
}

void ScriptedScrollArea::ResetAllActions() {
    CameraScrollArea::ResetAllActions();
    ResetSnapping();
    ResetZooming();
    CancelFollowing();
}

void ScriptedScrollArea::HandleLateUpdate() {
    if (_followAction != nullptr) {
        _followAction->Update(*this, engine::Time::UnscaledDeltaTime());
    }
}

void ScriptedScrollArea::HandleDestroyed() {
    ResetSnapping();
    ResetZooming();
    CancelFollowing();
    CameraScrollArea::HandleDestroyed();
}

void ScriptedScrollArea::FollowAction::Update(ScriptedScrollArea& scroll, float deltaTime) {
    // With the target destroyed, the focus is left alone until the follow is cancelled or
    // replaced.
    if (!Target) {
        return;
    }
    const engine::Vector3 target = Target->Position() + Offset;
    if (Time <= 0.0f && Duration > 0.0f) {
        StartPos = scroll.FocusPoint();
        scroll.SetFocusPoint(StartPos);
    } else if (Time < Duration) {
        // Covers much of the way early: with Duration 2, Time 0.2 gives 1 - 2^-1 = 0.5 and Time 1
        // gives 1 - 2^-5, about 0.97. The target is read anew on each update while StartPos stays
        // fixed, so a moving target is still met.
        const float k = engine::Clamp01(1.0f - std::exp2(FollowSteepness * Time / Duration));
        scroll.SetFocusPoint(StartPos + (target - StartPos) * k);
    } else {
        // At Time = Duration the curve would reach only about 0.999, so from here on the focus is
        // set to the target itself. A Duration of 0 leads here at once.
        scroll.SetFocusPoint(target);
    }
    if (Time < Duration) {
        Time += deltaTime;
    }
}

} // namespace stowly::maps
