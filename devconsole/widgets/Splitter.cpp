/*
 * Pairs a small widget object, owned by its container, with a `SplitterView` component made from a
 * resource. The `AddSplitter` overloads end in the one that takes an orientation, and visibility
 * and rectangle are forwarded to the view.
 */
#include "devconsole/widgets/Splitter.h"

#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "devconsole/widgets/SplitterView.h"

namespace vantor::devconsole {

Splitter::Splitter(LayoutOrientation orientation)
    : _view(&InternalResources::CreateFromResource<SplitterView>("Controls/SplitterView")) {
    // The view ignores an orientation it already has, so the template's own sizes stay in place
    // then.
    _view->SetOrientation(orientation);
}

Splitter& Splitter::AddSplitter(IConsoleContainerWidget& container, LayoutOrientation orientation) {
    // Ownership moves to the container; the returned reference is valid only while the container
    // keeps the splitter.
    return container.AddOwnedWidget(std::make_unique<Splitter>(orientation));
}

Splitter& Splitter::AddSplitter(IConsoleContainerWidget& container) {
    return AddSplitter(container, OrientationFor(container));
}

Splitter& Splitter::AddHorizontalSplitter(IConsoleContainerWidget& container) {
    return AddSplitter(container, LayoutOrientation::Horizontal);
}

Splitter& Splitter::AddVerticalSplitter(IConsoleContainerWidget& container) {
    return AddSplitter(container, LayoutOrientation::Vertical);
}

engine::RectTransform& Splitter::GetRectTransform() const {
    return _view->GetRectTransform();
}

bool Splitter::Visible() const {
    return _view->Visible();
}

void Splitter::SetVisible(bool visible) {
    _view->SetVisible(visible);
}

} // namespace vantor::devconsole
