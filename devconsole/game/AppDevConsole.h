#pragma once

#include <string_view>

#include "devconsole/DevConsole.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace vantor::devconsole {
class ConsolePage;
class ConsoleToggle;
class StringDropdown;
} // namespace vantor::devconsole

namespace stowly {

/// The game's developer console: the "General" and "Misc" pages with their windows. While it is open the game is
/// frozen (time scale 0), the level ignores touches and the back key closes it. Made by the host's container.
/// Main thread only.
class AppDevConsole final : public vantor::devconsole::DevConsole, public quillora::IBackButtonHandler {
public:
    static constexpr std::string_view AnalyticsPlacement = "dev_console";

    AppDevConsole();
    ~AppDevConsole() override;

    /// Closes the console; bound to the back key while it is open. The press is left unanswered.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

protected:
    void OnInitialize(vantor::devconsole::IDevConsoleDesigner& console) override;
    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

private:
    void AddGeneralWindow(vantor::devconsole::ConsolePage& page);
    /// "Money", "Stars" and "Tickets": an amount and "Add", which changes the save and animates the HUD counter.
    static void AddResourcesWindow(vantor::devconsole::ConsolePage& page);
    /// Anti-aliasing, shadows, shadow resolution and vertical sync, shown as the renderer has them when built.
    static void AddGraphicsWindow(vantor::devconsole::ConsolePage& page);
    void RefreshSwitches();

    bool _cachedUserInputEnable = true;
    float _cachedTimeScale = 0.0f;
    // Widgets of the console's view, which lives as long as the run.
    vantor::devconsole::ConsoleToggle* _enableMusic = nullptr;
    vantor::devconsole::ConsoleToggle* _enableSfx = nullptr;
    vantor::devconsole::ConsoleToggle* _enableVibro = nullptr;
    vantor::devconsole::StringDropdown* _localization = nullptr;
};

} // namespace stowly
