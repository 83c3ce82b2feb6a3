/*
 * Creates a spacer from its template and appends it to a container; the class adds no state or
 * layout code of its own, so the stretching has to come from the template.
 */
#include "devconsole/widgets/ConsoleFlexibleSpace.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void ConsoleFlexibleSpace::Describe(engine::TypeBuilder<ConsoleFlexibleSpace>& type) {
    type.Base<BaseWidgetView>();
}

ConsoleFlexibleSpace& ConsoleFlexibleSpace::AddFlexibleSpace(IConsoleContainerWidget& container) {
    auto& space = InternalResources::CreateFromResource<ConsoleFlexibleSpace>("Controls/ConsoleFlexibleSpace");
    container.AddWidget(space);
    return space;
}

} // namespace vantor::devconsole
