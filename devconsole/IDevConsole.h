#pragma once

namespace vantor::devconsole {

/// The developer console of development builds: a full-screen dashboard of pages over the game. Its triggers keep
/// it to open and close it. Main thread only.
class IDevConsole {
public:
    virtual ~IDevConsole() = default;

    /// True while the dashboard shows.
    virtual bool IsOpen() const = 0;
    /// Shows the dashboard; nothing when it already shows. Throws `engine::InvalidOperationError` before start-up.
    virtual void Open() = 0;
    /// Hides the dashboard; nothing when it is hidden. Throws `engine::InvalidOperationError` before start-up.
    virtual void Close() = 0;
};

} // namespace vantor::devconsole
