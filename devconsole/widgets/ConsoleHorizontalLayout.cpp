/*
 * Makes rows from a template, either loose or already in a container, and turns the engine's late
 * update into an event. Plain objects that are not components, such as a property row, can thereby
 * run code every frame.
 */
#include "devconsole/widgets/ConsoleHorizontalLayout.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void ConsoleHorizontalLayout::Describe(engine::TypeBuilder<ConsoleHorizontalLayout>& type) {
    type.Base<HorizontalOrVerticalLayout>();
}

ConsoleHorizontalLayout& ConsoleHorizontalLayout::Create() {
    return InternalResources::CreateFromResource<ConsoleHorizontalLayout>("Controls/ConsoleHorizontalLayout");
}

ConsoleHorizontalLayout& ConsoleHorizontalLayout::AddHorizontalLayout(IConsoleContainerWidget& container) {
    ConsoleHorizontalLayout& layout = Create();
    container.AddWidget(layout);
    return layout;
}

void ConsoleHorizontalLayout::HandleLateUpdate() {
    FrameUpdate.Raise();
}

} // namespace vantor::devconsole
