#pragma once

namespace vantor::devconsole {

class IDevConsoleDesigner;

/// A page or widget that the console tells when it starts. Main thread only.
class IConsoleInitializeHandler {
public:
    virtual ~IConsoleInitializeHandler() = default;

    /// Called once, while the console starts, on every page and widget that implements it (pages first, each before its
    /// widgets).
    virtual void OnConsoleInitialize(IDevConsoleDesigner& designer) = 0;
};

} // namespace vantor::devconsole
