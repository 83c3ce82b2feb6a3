/*
 * Wraps a `ColumnsLayout` as a console widget: it is created from a resource, may be added to a
 * container, and passes each setting on to `_layout`. While `_layout` is empty, setters do nothing
 * and getters answer with a fixed fallback, so callers need no check of their own.
 */
#include "devconsole/widgets/columns/ConsoleColumnsLayout.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void ConsoleColumnsLayout::Describe(engine::TypeBuilder<ConsoleColumnsLayout>& type) {
    type.Base<BaseContainerView>();
    // Registered as a plain field, since no method of this class assigns it.
    type.Field("_layout", &ConsoleColumnsLayout::_layout);
}

ConsoleColumnsLayout& ConsoleColumnsLayout::Create() {
    return InternalResources::CreateFromResource<ConsoleColumnsLayout>("Controls/ConsoleColumnsLayout");
}

ConsoleColumnsLayout& ConsoleColumnsLayout::AddColumnsLayout(IConsoleContainerWidget& container) {
    ConsoleColumnsLayout& layout = Create();
    // The widget is created before the container sees it, and the same object is returned, so
    // settings can be chained on after it has been added.
    container.AddWidget(layout);
    return layout;
}

float ConsoleColumnsLayout::Spacing() const {
    return _layout ? _layout->Spacing() : 0.0f;
}
void ConsoleColumnsLayout::SetSpacing(float spacing) {
    if (_layout) {
        _layout->SetSpacing(spacing);
    }
}
engine::RectOffset ConsoleColumnsLayout::Padding() const {
    return _layout ? _layout->Padding() : engine::RectOffset{};
}
void ConsoleColumnsLayout::SetPadding(const engine::RectOffset& padding) {
    if (_layout) {
        _layout->SetPadding(padding);
    }
}
engine::TextAnchor ConsoleColumnsLayout::Alignment() const {
    return _layout ? _layout->Alignment() : engine::TextAnchor::UpperLeft;
}
void ConsoleColumnsLayout::SetAlignment(engine::TextAnchor alignment) {
    if (_layout) {
        _layout->SetAlignment(alignment);
    }
}
bool ConsoleColumnsLayout::ControlChildWidth() const {
    // Without a layout this reads false, although a new `ColumnsLayout` has the flag on; the other
    // three flags behave alike.
    return _layout && _layout->ControlChildWidth();
}
void ConsoleColumnsLayout::SetControlChildWidth(bool value) {
    if (_layout) {
        _layout->SetControlChildWidth(value);
    }
}
bool ConsoleColumnsLayout::ControlChildHeight() const {
    return _layout && _layout->ControlChildHeight();
}
void ConsoleColumnsLayout::SetControlChildHeight(bool value) {
    if (_layout) {
        _layout->SetControlChildHeight(value);
    }
}
bool ConsoleColumnsLayout::ExpandChildWidth() const {
    return _layout && _layout->ExpandChildWidth();
}
void ConsoleColumnsLayout::SetExpandChildWidth(bool value) {
    if (_layout) {
        _layout->SetExpandChildWidth(value);
    }
}
bool ConsoleColumnsLayout::ExpandChildHeight() const {
    return _layout && _layout->ExpandChildHeight();
}
void ConsoleColumnsLayout::SetExpandChildHeight(bool value) {
    if (_layout) {
        _layout->SetExpandChildHeight(value);
    }
}
int ConsoleColumnsLayout::ColumnsCount() const {
    // The fallback is 1 rather than 0, in line with the lower limit that `ColumnsLayout` keeps.
    return _layout ? _layout->ColumnsCount() : 1;
}
int ConsoleColumnsLayout::RowsCount() const {
    // The count dates from the layout's last horizontal input step, so it does not yet reflect a
    // column count that was just set.
    return _layout ? _layout->RowsCount() : 0;
}
ColumnsLayoutFillMode ConsoleColumnsLayout::FillMode() const {
    return _layout ? _layout->FillMode() : ColumnsLayoutFillMode::ByRows;
}

ConsoleColumnsLayout& ConsoleColumnsLayout::SetColumnsCount(int columns) {
    if (_layout) {
        _layout->SetColumnsCount(columns);
    }
    // Returned even when there was no layout to change, so a chain never breaks.
    return *this;
}

ConsoleColumnsLayout& ConsoleColumnsLayout::SetFillMode(ColumnsLayoutFillMode mode) {
    if (_layout) {
        _layout->SetFillMode(mode);
    }
    return *this;
}

} // namespace vantor::devconsole
