#pragma once

#include <memory>
#include <vector>

namespace vantor::devconsole {

class IDevConsoleTrigger;

/// How the console is set up: its canvas order and its openers. Read once, when the console starts.
class DevConsoleConfig {
public:
    /// The console's root canvas.
    struct CanvasSettings {
        int SortingOrder = DefaultSortingOrder;
    };

    static constexpr int DefaultSortingOrder = 10;

    CanvasSettings& Canvas() { return _canvas; }
    const CanvasSettings& Canvas() const { return _canvas; }
    /// The openers bound at start-up, in order; when empty, the console adds its three defaults.
    std::vector<std::shared_ptr<IDevConsoleTrigger>>& ConsoleTriggers() { return _consoleTriggers; }
    const std::vector<std::shared_ptr<IDevConsoleTrigger>>& ConsoleTriggers() const { return _consoleTriggers; }
    /// Kept for configurations that set it; nothing reads it.
    bool ShowFpsMonitor() const { return _showFpsMonitor; }
    void SetShowFpsMonitor(bool show) { _showFpsMonitor = show; }
    /// Kept for configurations that set it; nothing reads it.
    bool ShowConsoleButton() const { return _showConsoleButton; }
    void SetShowConsoleButton(bool show) { _showConsoleButton = show; }

private:
    CanvasSettings _canvas;
    std::vector<std::shared_ptr<IDevConsoleTrigger>> _consoleTriggers;
    bool _showFpsMonitor = true;
    bool _showConsoleButton = true;
};

} // namespace vantor::devconsole
