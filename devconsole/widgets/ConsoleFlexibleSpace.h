#pragma once

#include "devconsole/widgets/BaseWidgetView.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// Takes all free room along its row ("Controls/ConsoleFlexibleSpace"). Main thread only.
class ConsoleFlexibleSpace final : public BaseWidgetView {
public:
    static void Describe(engine::TypeBuilder<ConsoleFlexibleSpace>& type);

    static ConsoleFlexibleSpace& AddFlexibleSpace(IConsoleContainerWidget& container);
};

} // namespace vantor::devconsole
