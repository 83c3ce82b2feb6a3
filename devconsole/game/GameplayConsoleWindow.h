#pragma once

#include <functional>

#include "devconsole/IConsoleOpeningHandler.h"
#include "devconsole/widgets/CustomConsoleWindow.h"

namespace vantor::devconsole {
class StringDropdown;
}

namespace stowly {

/// The "Gameplay" window: debug controls, the remote-configuration switches, the tutorial hand and gifts. Owned by
/// its page. Main thread only.
class GameplayConsoleWindow final : public vantor::devconsole::CustomConsoleWindow,
                                    public vantor::devconsole::IConsoleOpeningHandler {
public:
    /// `closeAction` closes the console; the commands that leave the console call it.
    explicit GameplayConsoleWindow(std::function<void()> closeAction);

    /// Refreshes the remote-configuration switches from the settings, which the remote overlay may have changed.
    void OnConsoleOpening() override;

    /// Unlocks every gift of the unlocking order and moves the gift progression past its end.
    static void UnlockAllGifts();

private:
    void AddLevelControls();
    /// Lists the main levels, then the VIP ones, at the first opening only.
    void FillLevels();
    /// Chooses the selected level and restarts into it; from the city, the city closes and starts it. Closes the
    /// console in every case.
    void LoadSelectedLevel();
    void AddRemoteConfigSwitches();
    void AddHandControls();

    std::function<void()> _closeAction;
    vantor::devconsole::StringDropdown* _levelName = nullptr; // owned by the window's rows
    vantor::devconsole::StringDropdown* _handType = nullptr;
    std::vector<std::function<void()>> _refreshSwitches;
};

} // namespace stowly
