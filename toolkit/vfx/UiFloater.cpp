/*
 * Lets an object drift between random points on a circle, with x and y moved by separate tweens
 * that restart themselves. The x loop draws each new point, and the y loop, started later, takes
 * whatever point is current when its own leg begins. The offset keeps the two axes from moving in
 * step, which bends the path.
 */
#include "toolkit/vfx/UiFloater.h"

#include <cmath>

#include "engine/async/Routines.h"
#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "toolkit/extensions/SceneObjectExtensions.h"

namespace quillora {

void UiFloater::Describe(engine::TypeBuilder<UiFloater>& type) {
    type.Field("_radius", &UiFloater::_radius);
    type.Field("_time", &UiFloater::_time);
}

void UiFloater::HandleEnabled() {
    DrawPoint();
    StartXLoop();
    engine::Ref<UiFloater> self(this);
    _delayed = zorn::extensions::SceneObjectExtensions::Delayed(
        *this,
        [self] {
            // The component may be gone by the time the delay ends.
            if (self) {
                self->StartYLoop();
            }
        },
        _time * YLoopDelayFraction);
}

void UiFloater::HandleDisabled() {
    // Both loops are registered under the transform, so this one call ends them. The pending delay
    // is separate and must be stopped too, or it would start the y loop on a disabled object.
    engine::Tweens::KillTarget(GetTransform());
    engine::Routines::Stop(_delayed);
    _delayed = {};
}

void UiFloater::DrawPoint() {
    const float angle = engine::Random::Range(0.0f, Pi2);
    // With a radius of 10, angle 0 gives (10, 0). The point is relative to local zero, not to
    // where the object was placed.
    _point = engine::Vector2{std::cos(angle), std::sin(angle)} * _radius;
}

void UiFloater::StartXLoop() {
    engine::Transform& transform = GetTransform();
    engine::Ref<UiFloater> self(this);
    engine::Tweens::To(
        transform, [&transform] { return transform.LocalPosition().x; },
        [&transform](float x) {
            engine::Vector3 position = transform.LocalPosition();
            position.x = x;
            transform.SetLocalPosition(position);
        },
        _point.x, _time)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self] {
            // A component that is gone or disabled ends the chain here.
            if (self && self->IsActiveAndEnabled()) {
                self->DrawPoint();
                self->StartXLoop();
            }
        });
}

void UiFloater::StartYLoop() {
    engine::Transform& transform = GetTransform();
    engine::Ref<UiFloater> self(this);
    engine::Tweens::To(
        transform, [&transform] { return transform.LocalPosition().y; },
        [&transform](float y) {
            engine::Vector3 position = transform.LocalPosition();
            position.y = y;
            transform.SetLocalPosition(position);
        },
        _point.y, _time)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self] {
            if (self && self->IsActiveAndEnabled()) {
                // No new point is drawn here, as that would change the target out of turn with the
                // x loop.
                self->StartYLoop();
            }
        });
}

} // namespace quillora
