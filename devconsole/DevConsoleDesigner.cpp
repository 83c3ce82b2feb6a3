/*
 * Hands out the console's dashboard and overlay to content, and holds back start-up work until
 * `InvokeInitializeActions` drains it. Each queued action receives this same designer, so it can
 * add widgets or queue further actions.
 */
#include "devconsole/DevConsoleDesigner.h"

#include <fmt/format.h>

#include "devconsole/DevConsole.h"
#include "devconsole/view/ConsoleDashboard.h"
#include "devconsole/view/ConsoleOverlay.h"
#include "devconsole/view/ConsoleView.h"
#include "engine/core/Errors.h"

namespace vantor::devconsole {

DevConsoleDesigner::DevConsoleDesigner(DevConsole& console) : _devConsole(console) {}

IConsoleDashboardDesigner* DevConsoleDesigner::Dashboard() {
    return _devConsole.Dashboard();
}

IConsoleOverlayDesigner* DevConsoleDesigner::Overlay() {
    return _devConsole.Overlay();
}

void DevConsoleDesigner::AddPage(IConsolePage& page) {
    // Without a dashboard the page is dropped, not queued for later.
    if (ConsoleDashboard* dashboard = _devConsole.Dashboard()) {
        dashboard->AddPage(page);
    }
}

void DevConsoleDesigner::AddInitializeAction(InitializeAction action) {
    if (action) {
        _initializeAction.push_back(std::move(action));
    }
}

void DevConsoleDesigner::InvokeInitializeActions() {
    for (int pass = 1; !_initializeAction.empty(); ++pass) {
        if (pass > MaxInitializePasses) {
            throw engine::InvalidOperationError(
                fmt::format("Invokation cycle detected. {} actions still pending", _initializeAction.size()));
        }
        // The batch moves to a local first, so an action that queues another does not grow the
        // vector being iterated; the new one waits for the next pass.
        std::vector<InitializeAction> actions = std::move(_initializeAction);
        _initializeAction.clear();
        for (InitializeAction& action : actions) {
            action(*this);
        }
    }
}

} // namespace vantor::devconsole
