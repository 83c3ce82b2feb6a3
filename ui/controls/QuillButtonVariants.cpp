/*
 * Gives buttons their pressed look by changing a height, a scale or the offsets of stacked faces.
 * Each pointer handler here checks interactability, changes the look and then passes the event to
 * `QuillButton`, so base reactions run with the new look already set or started. The height and
 * face variants measure their rest layout once, at creation or start, and release writes those
 * values back; the scaling one returns to a scale of one.
 */
#include "ui/controls/QuillButtonVariants.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace quillora::ui {

void ClickableQuillButton::Describe(engine::TypeBuilder<ClickableQuillButton>& type) {
    type.Base<QuillButton>();
    type.Field("_pressedHeight", &ClickableQuillButton::_pressedHeight);
}

void ClickableQuillButton::HandleCreated() {
    QuillButton::HandleCreated();
    _transform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (_transform) {
        // Read before a press can change it; this is the height that release restores.
        _initHeight = _transform->GetRect().height;
    }
}

void ClickableQuillButton::HandlePointerDown(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    if (_transform) {
        _transform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, _pressedHeight);
    }
    QuillButton::HandlePointerDown(data);
}

void ClickableQuillButton::HandlePointerUp(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    if (_transform) {
        _transform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, _initHeight);
    }
    QuillButton::HandlePointerUp(data);
}

void ScalableQuillButton::Describe(engine::TypeBuilder<ScalableQuillButton>& type) {
    type.Base<QuillButton>();
    type.Field("_pressScale", &ScalableQuillButton::_pressScale);
    type.Field("_pressDuration", &ScalableQuillButton::_pressDuration);
    type.Field("_contentTransform", &ScalableQuillButton::_contentTransform);
}

void ScalableQuillButton::HandleEnabled() {
    QuillButton::HandleEnabled();
    // Without an assigned content the whole button scales. The check keeps an assigned object, and
    // the fallback itself, through later enables.
    if (!_contentTransform) {
        _contentTransform = engine::Ref<engine::SceneObject>(&GetSceneObject());
    }
}

void ScalableQuillButton::HandleDestroyed() {
    // Stopped before the base teardown, so the tween does not go on scaling a transform that is
    // going away.
    _tween.Kill();
    QuillButton::HandleDestroyed();
}

void ScalableQuillButton::ScaleContent(const engine::Vector3& scale) {
    // A quick release arrives while the press tween still runs; without this, two tweens would
    // write the same scale.
    _tween.Kill();
    if (_contentTransform) {
        _tween =
            engine::TransformTweens::Scale(_contentTransform->GetTransform(), scale, _pressDuration).SetUnscaled(true);
    }
}

void ScalableQuillButton::HandlePointerDown(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    ScaleContent({_pressScale.x, _pressScale.y, 1.0f});
    QuillButton::HandlePointerDown(data);
}

void ScalableQuillButton::HandlePointerUp(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    ScaleContent(engine::Vector3::One());
    QuillButton::HandlePointerUp(data);
}

void SmartQuillButton::Describe(engine::TypeBuilder<SmartQuillButton>& type) {
    type.Base<QuillButton>();
    type.Field("_background", &SmartQuillButton::_background);
    type.Field("_side", &SmartQuillButton::_side);
    type.Field("_top", &SmartQuillButton::_top);
    type.Field("_overlay", &SmartQuillButton::_overlay);
}

void SmartQuillButton::HandleStarted() {
    if (_side && _top) {
        _offsetMax = _side->OffsetMax();
        _offsetMin = _side->OffsetMin();
        // With the top's lower edge at 12 and the side's at 0, the delta is 12. If either face is
        // missing it stays 0, and a press moves nothing.
        _delta = _top->OffsetMin().y - _side->OffsetMin().y;
    }
}

void SmartQuillButton::HandlePointerDown(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    // A delta of 12 lowers the upper edges of background and overlay by 12. Release sets them back
    // to zero, so their upper offsets are expected to be zero at rest.
    const engine::Vector2 sunk{0.0f, -_delta};
    for (auto* face : {_background.Get(), _overlay.Get()}) {
        if (face != nullptr) {
            face->SetOffsetMax(sunk);
        }
    }
    if (_side && _top) {
        // The side must be lowered first, because the top then copies its new upper offset. With
        // side offsets of 0 and -4 and a delta of 12, both faces end up at 0 and -16 vertically.
        _side->SetOffsetMax({_offsetMax.x, _offsetMax.y - _delta});
        _top->SetOffsetMin(_offsetMin);
        _top->SetOffsetMax(_side->OffsetMax());
    }
    QuillButton::HandlePointerDown(data);
}

void SmartQuillButton::HandlePointerUp(engine::PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    for (auto* face : {_background.Get(), _overlay.Get()}) {
        if (face != nullptr) {
            face->SetOffsetMax(engine::Vector2::Zero());
        }
    }
    if (_side && _top) {
        _side->SetOffsetMax(_offsetMax);
        // The same numbers on release: the top's lower edge returns to 12 and its upper one to -4,
        // the upper offset it shares with the side.
        _top->SetOffsetMin({_offsetMin.x, _offsetMin.y + _delta});
        _top->SetOffsetMax(_offsetMax);
    }
    QuillButton::HandlePointerUp(data);
}

} // namespace quillora::ui
