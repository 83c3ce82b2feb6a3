#pragma once

#include "devconsole/widgets/HorizontalOrVerticalLayout.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A column of widgets, top to bottom ("Controls/ConsoleVerticalLayout"). Main thread only.
class ConsoleVertictalLayout final : public HorizontalOrVerticalLayout {
public:
    static void Describe(engine::TypeBuilder<ConsoleVertictalLayout>& type);

    static ConsoleVertictalLayout& Create();
    /// A new column appended to `container`.
    static ConsoleVertictalLayout& AddVerticalLayout(IConsoleContainerWidget& container);
};

} // namespace vantor::devconsole
