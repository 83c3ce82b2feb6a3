#pragma once

#include <functional>

namespace vantor::devconsole {

class IConsoleDashboardDesigner;
class IConsoleOverlayDesigner;
class IConsolePage;

/// The builder that the console hands to its content and triggers while it is set up. Main thread only.
class IDevConsoleDesigner {
public:
    using InitializeAction = std::function<void(IDevConsoleDesigner&)>;

    virtual ~IDevConsoleDesigner() = default;

    /// The full-screen dashboard, for toolbar widgets; null before the console's view exists.
    virtual IConsoleDashboardDesigner* Dashboard() = 0;
    /// The layer of small widgets that stays over the game; null before the console's view exists.
    virtual IConsoleOverlayDesigner* Overlay() = 0;
    /// Appends `page` (a component of the console's view, which outlives every caller) to the dashboard.
    virtual void AddPage(IConsolePage& page) = 0;
    /// Runs `action` once every trigger is bound, after the actions added before it; an action added while the
    /// actions run goes to the next pass.
    virtual void AddInitializeAction(InitializeAction action) = 0;
};

} // namespace vantor::devconsole
