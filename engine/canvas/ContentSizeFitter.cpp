/*
 * Turns changes of mode, size or enabled state into layout requests, and sets the rectangle's size
 * when the layout pass calls back once per axis. The setters never resize anything themselves, so
 * a new mode shows after the next rebuild.
 */
#include "engine/canvas/ContentSizeFitter.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Property("_horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit);
    type.Property("_verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void DescribeEnum(EnumBuilder<FitMode>& type) {
    type.Value("Unconstrained", FitMode::Unconstrained)
        .Value("MinSize", FitMode::MinSize)
        .Value("PreferredSize", FitMode::PreferredSize);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

// Axis 0 is horizontal and 1 vertical; the cast below needs `RectAxis` to use the same numbers.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    RectTransform* rect = GetComponent<RectTransform>();
    // Unconstrained leaves the size as it is, so that axis can still be set by hand.
    if (mode == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    const auto rectAxis = static_cast<RectAxis>(axis);
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, rectAxis)
                                                : LayoutUtility::GetPreferredSize(*rect, rectAxis);
    rect->SetSizeWithCurrentAnchors(rectAxis, size);
}

} // namespace engine
