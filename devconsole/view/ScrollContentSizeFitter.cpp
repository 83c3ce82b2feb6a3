/*
 * Resizes the content during layout, one axis per pass, from its preferred size and the viewport's
 * size. Enabling the component or changing the viewport only marks the layout for rebuild; the
 * sizes change when the layout calls back.
 */
#include "devconsole/view/ScrollContentSizeFitter.h"

#include <algorithm>

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/RectTransform.h"

namespace vantor::devconsole {

void ScrollContentSizeFitter::Describe(engine::TypeBuilder<ScrollContentSizeFitter>& type) {
    type.Field("_viewport", &ScrollContentSizeFitter::_viewport);
}

engine::RectTransform* ScrollContentSizeFitter::OwnRect() {
    if (!_rectTransform) {
        _rectTransform = GetComponent<engine::RectTransform>();
    }
    return _rectTransform.Get();
}

void ScrollContentSizeFitter::SetViewport(engine::RectTransform* viewport) {
    _viewport = viewport;
    HandleEnabled();
}

void ScrollContentSizeFitter::HandleEnabled() {
    if (engine::RectTransform* rect = OwnRect()) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ScrollContentSizeFitter::Fit(int axis) {
    engine::RectTransform* rect = OwnRect();
    if (rect == nullptr) {
        return;
    }
    engine::Vector2 anchorMax = rect->AnchorMax();
    // With both anchors equal on this axis, the size delta is the size itself and no longer
    // depends on the parent's size.
    anchorMax[axis] = rect->AnchorMin()[axis];
    rect->SetAnchorMax(anchorMax);
    engine::Vector2 size = rect->SizeDelta();
    size[axis] = engine::LayoutUtility::GetPreferredSize(*rect, static_cast<engine::RectAxis>(axis));
    if (_viewport) {
        const engine::Vector2 viewport = _viewport->GetRect().Size();
        // For a viewport 500 high, a preferred height of 300 becomes 500 and one of 800 stays. The
        // other axis is raised to the viewport as well, whichever pass runs.
        size = {std::max(size.x, viewport.x), std::max(size.y, viewport.y)};
    }
    rect->SetSizeDelta(size);
}

} // namespace vantor::devconsole
