/*
 * Adds a scale animation to the base button's pointer handling: a press scales the content to
 * `_pressScale`, a release back to 1, and both then pass the event on. One tween handle is shared
 * by the two, so the newer scale replaces the older.
 */
#include "game/effects/UniformScalableButton.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace stowly {

void UniformScalableButton::Describe(engine::TypeBuilder<UniformScalableButton>& type) {
    type.Base<quillora::ui::QuillButton>();
    type.Field("_pressScale", &UniformScalableButton::_pressScale);
    type.Field("_pressDuration", &UniformScalableButton::_pressDuration);
    type.Field("_contentTransform", &UniformScalableButton::_contentTransform);
}

void UniformScalableButton::HandlePointerDown(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    ScaleContent(_pressScale);
    QuillButton::HandlePointerDown(data);
}

void UniformScalableButton::HandlePointerUp(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    ScaleContent(1.0f);
    QuillButton::HandlePointerUp(data);
}

void UniformScalableButton::ScaleContent(float scale) {
    // Killing first keeps two tweens from pulling at the same scale. A quick release therefore
    // starts from wherever the press had got to, not from the full press scale.
    _tween.Kill();
    engine::Transform* content = _contentTransform.Get();
    if (content == nullptr) {
        return;
    }
    _tween = engine::TransformTweens::Scale(*content, scale, _pressDuration).SetUnscaled(true);
}

void UniformScalableButton::HandleEnabled() {
    // Filled in before the base is enabled and only when unset, so a content transform chosen in
    // the stored data is kept.
    if (!_contentTransform) {
        _contentTransform = &GetTransform();
    }
    QuillButton::HandleEnabled();
}

void UniformScalableButton::HandleDestroyed() {
    _tween.Kill();
    QuillButton::HandleDestroyed();
}

} // namespace stowly
