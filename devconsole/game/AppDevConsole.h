#pragma once

#include <string_view>

#include "devconsole/DevConsole.h"
#include "engine/core/Ref.h"

namespace vantor::devconsole {
class ConsoleToggle;
class StringDropdown;
} // namespace vantor::devconsole

namespace stowly {

/// The game's developer console: the log, "General", "Misc" and system pages with their windows. While it is
/// open the game is frozen (time scale 0), the level ignores touches and the back key closes it. Main thread only.
class AppDevConsole final : public vantor::devconsole::DevConsole {
public:
    static constexpr std::string_view AnalyticsPlacement = "dev_console";

    AppDevConsole();
    ~AppDevConsole() override;

    /// Closes the console; bound to the back key while it is open.
    void OnBackButtonPressed();

protected:
    void OnInitialize(vantor::devconsole::IDevConsoleDesigner& console) override;
    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

private:
    bool _cachedUserInputEnable = true;
    float _cachedTimeScale = 0.0f;
    vantor::devconsole::ConsoleToggle* _enableMusic = nullptr; // widgets of the view, which lives as long as the run
    vantor::devconsole::ConsoleToggle* _enableSfx = nullptr;
    vantor::devconsole::ConsoleToggle* _enableVibro = nullptr;
    vantor::devconsole::StringDropdown* _localization = nullptr;
};

} // namespace stowly
