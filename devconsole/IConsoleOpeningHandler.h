#pragma once

namespace vantor::devconsole {

/// A page or widget that the console tells when it opens. Main thread only.
class IConsoleOpeningHandler {
public:
    virtual ~IConsoleOpeningHandler() = default;

    /// Called each time the console opens, before the dashboard shows; pages and widgets in forward order.
    virtual void OnConsoleOpening() = 0;
};

} // namespace vantor::devconsole
