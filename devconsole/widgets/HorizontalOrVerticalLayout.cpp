/*
 * Translates the container's layout settings into calls on one engine layout group, which holds
 * the values; nothing is cached here. A getter therefore reflects changes made directly on the
 * group. When the reference is empty, getters return neutral defaults and setters do nothing.
 */
#include "devconsole/widgets/HorizontalOrVerticalLayout.h"

#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void HorizontalOrVerticalLayout::Describe(engine::TypeBuilder<HorizontalOrVerticalLayout>& type) {
    type.Base<BaseContainerView>();
    // Registers the reference under a string name; the setters and getters below depend on it
    // being filled.
    type.Field("_layout", &HorizontalOrVerticalLayout::_layout);
}

float HorizontalOrVerticalLayout::Spacing() const {
    return _layout ? _layout->Spacing() : 0.0f;
}
void HorizontalOrVerticalLayout::SetSpacing(float spacing) {
    if (_layout) {
        _layout->SetSpacing(spacing);
    }
}
engine::RectOffset HorizontalOrVerticalLayout::Padding() const {
    return _layout ? _layout->Padding() : engine::RectOffset{};
}
void HorizontalOrVerticalLayout::SetPadding(const engine::RectOffset& padding) {
    if (_layout) {
        _layout->SetPadding(padding);
    }
}
engine::TextAnchor HorizontalOrVerticalLayout::Alignment() const {
    // `UpperLeft` is only the fallback for an empty reference; with a group present its own
    // alignment is returned.
    return _layout ? _layout->ChildAlignment() : engine::TextAnchor::UpperLeft;
}
void HorizontalOrVerticalLayout::SetAlignment(engine::TextAnchor alignment) {
    if (_layout) {
        _layout->SetChildAlignment(alignment);
    }
}
bool HorizontalOrVerticalLayout::ControlChildWidth() const {
    // The `&&` tests the reference before the call, so an empty one gives false instead of a null
    // access.
    return _layout && _layout->ChildControlWidth();
}
void HorizontalOrVerticalLayout::SetControlChildWidth(bool value) {
    if (_layout) {
        _layout->SetChildControlWidth(value);
    }
}
bool HorizontalOrVerticalLayout::ControlChildHeight() const {
    return _layout && _layout->ChildControlHeight();
}
void HorizontalOrVerticalLayout::SetControlChildHeight(bool value) {
    if (_layout) {
        _layout->SetChildControlHeight(value);
    }
}
bool HorizontalOrVerticalLayout::ExpandChildWidth() const {
    // Expansion is a separate flag from child control: setting one leaves the other as it was, on
    // both axes.
    return _layout && _layout->ChildForceExpandWidth();
}
void HorizontalOrVerticalLayout::SetExpandChildWidth(bool value) {
    if (_layout) {
        _layout->SetChildForceExpandWidth(value);
    }
}
bool HorizontalOrVerticalLayout::ExpandChildHeight() const {
    return _layout && _layout->ChildForceExpandHeight();
}
void HorizontalOrVerticalLayout::SetExpandChildHeight(bool value) {
    if (_layout) {
        _layout->SetChildForceExpandHeight(value);
    }
}

} // namespace vantor::devconsole
