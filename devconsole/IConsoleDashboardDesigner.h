#pragma once

namespace vantor::devconsole {

class IConsoleDashboardWidget;

/// What content may add to the dashboard besides pages. Main thread only.
class IConsoleDashboardDesigner {
public:
    virtual ~IConsoleDashboardDesigner() = default;

    /// Moves `widget`'s rectangle into the toolbar, keeping its local values.
    virtual void AddToolbarWidget(IConsoleDashboardWidget& widget) = 0;
};

} // namespace vantor::devconsole
