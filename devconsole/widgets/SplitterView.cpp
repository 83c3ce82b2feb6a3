/*
 * Draws a separator's shape purely through layout sizes: fixed thickness on one axis, flexible
 * length on the other.
 */
#include "devconsole/widgets/SplitterView.h"

#include "engine/canvas/LayoutElement.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void SplitterView::Describe(engine::TypeBuilder<SplitterView>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_layoutElement", &SplitterView::_layoutElement);
    type.Field("_orientation", &SplitterView::_orientation);
}

void SplitterView::HandleCreated() {
    // Must run before a switch to `Vertical`, which overwrites the preferred height with -1; a
    // height not above 0 keeps the default of 2.
    if (_layoutElement && _layoutElement->PreferredHeight() > 0.0f) {
        _lineWidth = _layoutElement->PreferredHeight();
    }
}

void SplitterView::SetOrientation(LayoutOrientation orientation) {
    if (orientation == _orientation || _layoutElement == nullptr) {
        _orientation = orientation;
        return;
    }
    _orientation = orientation;
    const bool upright = orientation == LayoutOrientation::Vertical;
    // With thickness 2, `Vertical` gives preferred 2 by -1 and flexible -1 by 1; `Horizontal`
    // swaps the axes.
    _layoutElement->SetPreferredWidth(upright ? _lineWidth : -1.0f);
    _layoutElement->SetPreferredHeight(upright ? -1.0f : _lineWidth);
    _layoutElement->SetFlexibleWidth(upright ? -1.0f : 1.0f);
    _layoutElement->SetFlexibleHeight(upright ? 1.0f : -1.0f);
}

} // namespace vantor::devconsole
