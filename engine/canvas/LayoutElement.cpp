/*
 * Stores layout sizes set by hand and asks for a new layout whenever one really changes. The
 * setters for sizes go through `Set`, the other two compare for themselves, and all end in
 * `Changed`, as do enabling and disabling the component.
 */
#include "engine/canvas/LayoutElement.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

// Registered with their setters, so a value written through the description also requests a
// layout.
void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Property("_ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
    type.Property("_minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth);
    type.Property("_minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight);
    type.Property("_preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth);
    type.Property("_preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight);
    type.Property("_flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth);
    type.Property("_flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
    type.Property("_layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority);
}

void LayoutElement::Changed() {
    // Without a `RectTransform` there is no rectangle to lay out, so the new value is only stored.
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutElement::Set(float& field, float value) {
    // Compares exact values: going from -1 to -2 still requests a layout, though both mean unset.
    if (field != value) {
        field = value;
        Changed();
    }
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (_ignoreLayout != value) {
        _ignoreLayout = value;
        Changed();
    }
}

void LayoutElement::SetMinWidth(float value) {
    Set(_minWidth, value);
}
void LayoutElement::SetMinHeight(float value) {
    Set(_minHeight, value);
}
void LayoutElement::SetPreferredWidth(float value) {
    Set(_preferredWidth, value);
}
void LayoutElement::SetPreferredHeight(float value) {
    Set(_preferredHeight, value);
}
void LayoutElement::SetFlexibleWidth(float value) {
    Set(_flexibleWidth, value);
}
void LayoutElement::SetFlexibleHeight(float value) {
    Set(_flexibleHeight, value);
}
void LayoutElement::SetLayoutPriority(int value) {
    // Compared here because `Set` takes only float fields.
    if (_layoutPriority != value) {
        _layoutPriority = value;
        Changed();
    }
}

} // namespace engine
