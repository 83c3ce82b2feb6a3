/*
 * Builds a column widget from its prefab resource and, through `AddVerticalLayout`, appends it to
 * a container; the layout settings come from the base class.
 */
#include "devconsole/widgets/ConsoleVertictalLayout.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void ConsoleVertictalLayout::Describe(engine::TypeBuilder<ConsoleVertictalLayout>& type) {
    type.Base<HorizontalOrVerticalLayout>();
}

ConsoleVertictalLayout& ConsoleVertictalLayout::Create() {
    // The resource path is a plain string, spelled differently from the class name, so renaming
    // one does not touch the other.
    return InternalResources::CreateFromResource<ConsoleVertictalLayout>("Controls/ConsoleVerticalLayout");
}

ConsoleVertictalLayout& ConsoleVertictalLayout::AddVerticalLayout(IConsoleContainerWidget& container) {
    ConsoleVertictalLayout& layout = Create();
    container.AddWidget(layout);
    return layout;
}

} // namespace vantor::devconsole
