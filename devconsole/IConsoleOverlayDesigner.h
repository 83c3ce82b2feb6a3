#pragma once

namespace vantor::devconsole {

class IConsoleOverlayWidget;

/// The layer of floating widgets that stays over the running game. Main thread only.
class IConsoleOverlayDesigner {
public:
    virtual ~IConsoleOverlayDesigner() = default;

    /// Moves `widget`'s rectangle onto the overlay, keeping its local values.
    virtual void AddWidget(IConsoleOverlayWidget& widget) = 0;
};

} // namespace vantor::devconsole
