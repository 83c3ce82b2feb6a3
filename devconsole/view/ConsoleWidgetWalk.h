#pragma once

#include <vector>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/IConsolePage.h"

namespace vantor::devconsole {

/// The orders in which the console visits its pages and widgets. Counts are read afresh at every step, so a visit
/// may add widgets. Forward: each page, then its widgets, each widget before its own. Backward: pages last to
/// first, widgets last to first, each container after its widgets (which come forward, each before its own).
class ConsoleWidgetWalk {
public:
    ConsoleWidgetWalk() = delete;

    template <class F>
    static void Forward(const std::vector<IConsolePage*>& pages, F&& visit) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            visit(static_cast<IConsoleWidget&>(*pages[i]));
            ForwardWidgets(*pages[i], visit);
        }
    }

    template <class F>
    static void Backward(const std::vector<IConsolePage*>& pages, F&& visit) {
        for (std::size_t i = pages.size(); i-- > 0;) {
            BackwardWidgets(*pages[i], visit);
            visit(static_cast<IConsoleWidget&>(*pages[i]));
        }
    }

private:
    template <class F>
    static void ForwardWidgets(const IConsoleContainerWidget& container, F& visit) {
        for (std::size_t i = 0; i < container.Widgets().size(); ++i) {
            IConsoleWidget* widget = container.Widgets()[i];
            visit(*widget);
            if (const auto* inner = dynamic_cast<const IConsoleContainerWidget*>(widget)) {
                ForwardWidgets(*inner, visit);
            }
        }
    }

    template <class F>
    static void BackwardWidgets(const IConsoleContainerWidget& container, F& visit) {
        for (std::size_t i = container.Widgets().size(); i-- > 0;) {
            IConsoleWidget* widget = container.Widgets()[i];
            if (const auto* inner = dynamic_cast<const IConsoleContainerWidget*>(widget)) {
                ForwardWidgets(*inner, visit);
            }
            visit(*widget);
        }
    }
};

} // namespace vantor::devconsole
