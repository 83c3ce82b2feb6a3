#pragma once

#include <memory>

#include "devconsole/IDevConsole.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace vantor::devconsole {

class ConsoleDashboard;
class ConsoleOverlay;
class ConsoleView;
class DevConsoleConfig;
class DevConsoleDesigner;
class IConsolePage;
class IDevConsoleDesigner;

/// The console service: a game derives from it and fills it in `OnInitialize`. Made by the host's container with
/// its constructor without arguments and started once by the plug-in with `Init`. Main thread only.
class DevConsole : public IDevConsole {
public:
    DevConsole();
    ~DevConsole() override;

    bool IsOpen() const override;
    void Open() override;
    void Close() override;

    /// Builds the view, lets the content fill it, binds the triggers of `config` (the three default openers when
    /// it lists none; they are added to `config`) and runs the deferred initialize actions. Called once; an error
    /// from a trigger or from the actions leaves the console not inited.
    void Init(DevConsoleConfig& config);
    /// Shows page `index` (animated when open; remembered for the first opening when closed); nothing before Init.
    void MoveToPage(int index);
    /// Shows `page`; nothing when the dashboard doesn't hold it or before Init.
    void MoveToPage(IConsolePage& page);
    /// Whether the overlay layer shows; false before Init.
    bool IsOverlayVisible() const;
    void SetIsOverlayVisible(bool visible);
    /// The view's parts; null before Init.
    ConsoleDashboard* Dashboard() const;
    ConsoleOverlay* Overlay() const;
    ConsoleView* View() const;
    /// True once Init finished.
    bool IsInited() const { return _inited; }
    /// Ends with the console service, for subscriptions and handles that point at it.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

protected:
    /// Adds the content: pages, windows, overlays. The base adds nothing.
    virtual void OnInitialize(IDevConsoleDesigner& console);
    /// Called as the console opens, before any widget hears of it.
    virtual void OnConsoleOpening();
    /// Called once the console closed, after every widget heard of it.
    virtual void OnConsoleClosed();

private:
    void RequireInited() const;

    engine::Ref<ConsoleView> _viewController;
    std::unique_ptr<DevConsoleDesigner> _designer;
    bool _inited = false;
    engine::Lifetime _lifetime;
};

} // namespace vantor::devconsole
