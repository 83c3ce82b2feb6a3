/*
 * Creates a gap whose size and direction are written to a layout element. The setters store a
 * value and, if asked, push it through `Show`; `AddSpace` stores both values first and pushes them
 * once.
 */
#include "devconsole/widgets/ConsoleSpace.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void ConsoleSpace::Describe(engine::TypeBuilder<ConsoleSpace>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_layoutElement", &ConsoleSpace::_layoutElement);
    type.Field("_orientation", &ConsoleSpace::_orientation);
    type.Field("_space", &ConsoleSpace::_space);
}

ConsoleSpace& ConsoleSpace::AddSpace(IConsoleContainerWidget& container, float space) {
    auto& created = InternalResources::CreateFromResource<ConsoleSpace>("Controls/ConsoleSpace");
    created.SetOrientation(OrientationFor(container), false);
    created.SetSpace(space, false);
    // Needed even for default arguments: a setter given the value already held returns early, so
    // nothing else would write the layout element.
    created.Show();
    container.AddWidget(created);
    return created;
}

void ConsoleSpace::SetOrientation(LayoutOrientation orientation, bool updateView) {
    if (orientation == _orientation) {
        return;
    }
    _orientation = orientation;
    if (updateView) {
        Show();
    }
}

void ConsoleSpace::SetSpace(float space, bool updateView) {
    // Replaced before the comparison, so -1 on a gap of 10 becomes 10 and counts as no change.
    if (space < 0.0f) {
        space = DefaultSpace;
    }
    if (space == _space) {
        return;
    }
    _space = space;
    if (updateView) {
        Show();
    }
}

void ConsoleSpace::Show() {
    if (_layoutElement == nullptr) {
        return;
    }
    // The gap is fixed along one axis and stretches along the other. With a space of 10,
    // `Horizontal` gives preferred height 10 and flexible width 1, while `Vertical` gives
    // preferred width 10 and flexible height 1.
    const bool across = _orientation == LayoutOrientation::Horizontal;
    _layoutElement->SetPreferredWidth(across ? -1.0f : _space);
    _layoutElement->SetPreferredHeight(across ? _space : -1.0f);
    _layoutElement->SetFlexibleWidth(across ? 1.0f : -1.0f);
    _layoutElement->SetFlexibleHeight(across ? -1.0f : 1.0f);
}

} // namespace vantor::devconsole
