#pragma once

namespace vantor::devconsole {

/// A page or widget that the console tells when it closes. Main thread only.
class IConsoleClosedHandler {
public:
    virtual ~IConsoleClosedHandler() = default;

    /// Called each time the console closes, after the dashboard hid; widgets before their containers.
    virtual void OnConsoleClosed() = 0;
};

} // namespace vantor::devconsole
