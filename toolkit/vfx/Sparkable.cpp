/*
 * Moves the object along local x with a tween, leaving y and z alone. Creation places it at the
 * start, and a sweep leaves it at the end, so a repeat needs `MoveToStart` first.
 */
#include "toolkit/vfx/Sparkable.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace quillora {

void Sparkable::Describe(engine::TypeBuilder<Sparkable>& type) {
    type.Field("_from", &Sparkable::_from);
    type.Field("_to", &Sparkable::_to);
    type.Field("_duration", &Sparkable::_duration);
    type.Field("_ease", &Sparkable::_ease);
}

void Sparkable::HandleCreated() {
    MoveToStart();
}

void Sparkable::MoveToStart() {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.x = _from;
    transform.SetLocalPosition(position);
}

void Sparkable::Sparkle(std::function<void()> callback) {
    engine::Transform& transform = GetTransform();
    // The getter reads the current x, not `_from`, so a sweep begins wherever the object stands.
    engine::Tween tween = engine::Tweens::To(
        GetSceneObject(), [&transform] { return transform.LocalPosition().x; },
        [&transform](float x) {
            // The position is read afresh at each step, so changes made to y or z meanwhile
            // survive.
            engine::Vector3 position = transform.LocalPosition();
            position.x = x;
            transform.SetLocalPosition(position);
        },
        _to, _duration);
    tween.SetEase(_ease);
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
}

void Sparkable::SaveFromPosition() {
    _from = GetTransform().LocalPosition().x;
}

void Sparkable::SaveToPosition() {
    _to = GetTransform().LocalPosition().x;
}

void Sparkable::SimulatePlay() {
    // Without this, a second preview would start at `_to` and have no distance to cover.
    MoveToStart();
    Sparkle();
}

} // namespace quillora
