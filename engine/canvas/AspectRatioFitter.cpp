/*
 * Resizes a rectangle so that its width over height matches a ratio. Changes to the mode, the
 * ratio or the rectangle, and enabling the component, only mark the layout for rebuild; the two
 * `SetLayout` methods then do the sizing. Each mode acts in just one of the two passes, and `None`
 * acts in neither.
 */
#include "engine/canvas/AspectRatioFitter.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Property("_aspectMode", &AspectRatioFitter::GetAspectMode, &AspectRatioFitter::SetAspectMode);
    type.Property("_aspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void DescribeEnum(EnumBuilder<AspectMode>& type) {
    type.Value("None", AspectMode::None)
        .Value("WidthControlsHeight", AspectMode::WidthControlsHeight)
        .Value("HeightControlsWidth", AspectMode::HeightControlsWidth)
        .Value("FitInParent", AspectMode::FitInParent)
        .Value("EnvelopeParent", AspectMode::EnvelopeParent);
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    _aspectMode = mode;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // This check, which NaN fails too, keeps the stored ratio positive, so the layout methods can
    // divide by it.
    if (ratio > 0.0f) {
        _aspectRatio = ratio;
        SetDirty();
    }
}

void AspectRatioFitter::SetDirty() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void AspectRatioFitter::SetLayoutHorizontal() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    if (_aspectMode == AspectMode::HeightControlsWidth) {
        rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, rect->GetRect().height * _aspectRatio);
    } else if (_aspectMode == AspectMode::FitInParent || _aspectMode == AspectMode::EnvelopeParent) {
        // Both parent modes set width and height together here, so the vertical pass has nothing
        // left to do for them.
        const Vector2 parent = rect->ParentRect().Size();
        const bool parentWider = parent.y * _aspectRatio < parent.x;
        // The two modes pick opposite sides. For a 200 × 100 parent and ratio 1, the parent is
        // wider than the shape: fitting takes the parent's height and gives 100 × 100, enveloping
        // takes its width and gives 200 × 200.
        const bool heightBound = (_aspectMode == AspectMode::FitInParent) == parentWider;
        const Vector2 size =
            heightBound ? Vector2{parent.y * _aspectRatio, parent.y} : Vector2{parent.x, parent.x / _aspectRatio};
        // The anchors span the whole parent, so the size is given as a difference from it: -100 ×
        // 0 for the fitted example.
        rect->SetLayout(Vector2::Zero(), Vector2::One(), Vector2::Zero(), size - parent);
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect != nullptr && _aspectMode == AspectMode::WidthControlsHeight) {
        rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, rect->GetRect().width / _aspectRatio);
    }
}

} // namespace engine
