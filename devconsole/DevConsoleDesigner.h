#pragma once

#include <vector>

#include "devconsole/IDevConsoleDesigner.h"

namespace vantor::devconsole {

class DevConsole;

/// The designer that `DevConsole` hands to its content and triggers. Main thread only.
class DevConsoleDesigner final : public IDevConsoleDesigner {
public:
    /// The most passes of deferred actions before start-up gives up on a cycle.
    static constexpr int MaxInitializePasses = 512;

    /// `console` outlives the designer.
    explicit DevConsoleDesigner(DevConsole& console);

    IConsoleDashboardDesigner* Dashboard() override;
    IConsoleOverlayDesigner* Overlay() override;
    void AddPage(IConsolePage& page) override;
    void AddInitializeAction(InitializeAction action) override;

    /// Runs the pending actions pass by pass until none is left. Throws `engine::InvalidOperationError`
    /// ("Invokation cycle detected. ...") when pass 513 would run.
    void InvokeInitializeActions();

private:
    DevConsole& _devConsole;
    std::vector<InitializeAction> _initializeAction;
};

} // namespace vantor::devconsole
