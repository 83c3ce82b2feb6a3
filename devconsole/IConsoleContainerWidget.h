#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devconsole/IConsoleWidget.h"

namespace vantor::devconsole {

/// A widget that holds widgets: a page, a window, a layout, a property row. Main thread only.
class IConsoleContainerWidget : public virtual IConsoleWidget {
public:
    /// The widgets in the order added; the pointers stay valid as long as the container.
    virtual const std::vector<IConsoleWidget*>& Widgets() const = 0;
    /// Appends a widget made from a template (a component, owned by its scene object): its rectangle moves under
    /// the container's content.
    virtual void AddWidget(IConsoleWidget& widget) = 0;
    /// Appends a plain widget, which the container then owns at a stable address; returns it.
    template <class T>
    T& AddOwnedWidget(std::unique_ptr<T> widget) {
        T& added = *widget;
        _ownedWidgets.push_back(std::move(widget));
        AddWidget(added);
        return added;
    }

private:
    std::vector<std::unique_ptr<IConsoleWidget>> _ownedWidgets;
};

} // namespace vantor::devconsole
