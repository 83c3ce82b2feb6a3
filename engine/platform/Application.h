#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace engine {

/// The running application: its quit and pause, its build facts, and the pump of the device's events. Closing the
/// window, SIGINT and SIGTERM are a quit; losing focus or being minimised is a pause, and regaining it a resume. The
/// driver raises the same events through `Quit` and `SetPaused`. Main thread only, except for the signals.
class Application {
public:
    /// Plugs the event pump into the first step of the frame (order 0) and takes over SIGINT and SIGTERM; calling it
    /// again does nothing.
    static void Install();

    /// Takes in the device's pending events: window, mouse, touch, keyboard and text (input goes to the devices for
    /// the next input step), and a signal that arrived. The frame loop calls it once `Install` ran.
    static void PumpEvents();
    /// Whether SIGINT or SIGTERM arrived and `PumpEvents` has not yet turned it into a quit. Safe to ask at any time;
    /// a loop that blocks outside the frame loop (the driver waiting for input) checks it between waits.
    static bool HasPendingQuitSignal();

    /// Raised once, when the application is asked to quit; the main loop ends its run after that frame.
    static Event<>& QuitRequested();
    /// Raised with true when the application goes to the background and with false when it comes back; only on a
    /// change.
    static Event<bool>& PauseChanged();

    /// Asks the application to quit: sets the flag and raises `QuitRequested`, the first time only.
    static void Quit();
    static bool IsQuitRequested();

    /// Pauses or resumes; raises `PauseChanged` when that changes the state.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Whether this run is a development build (`--dev`): console and debug aids on.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    /// The game's version, such as "0.1.0".
    static std::string_view Version();
    /// The engine's version; the engine and the game are released together.
    static std::string_view EngineVersion();
    /// The application's name as players see it: "Nookwise".
    static std::string_view ProductName();
    /// The application's identifier, as a store would know it.
    static std::string_view Identifier();
    /// The platform that runs the game: "Linux".
    static std::string_view PlatformName();
};

} // namespace engine
