#pragma once

#include "devconsole/widgets/HorizontalOrVerticalLayout.h"
#include "engine/core/Event.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A row of widgets, left to right ("Controls/ConsoleHorizontalLayout"). Main thread only.
class ConsoleHorizontalLayout : public HorizontalOrVerticalLayout {
public:
    static void Describe(engine::TypeBuilder<ConsoleHorizontalLayout>& type);

    /// A new row, not yet in any container.
    static ConsoleHorizontalLayout& Create();
    /// A new row appended to `container`.
    static ConsoleHorizontalLayout& AddHorizontalLayout(IConsoleContainerWidget& container);

    /// Raised every frame, after the frame's updates.
    engine::Event<> FrameUpdate;

protected:
    void HandleLateUpdate() override;
};

} // namespace vantor::devconsole
