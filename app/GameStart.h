#pragma once

#include <filesystem>
#include <functional>

namespace vantor {
class IAppHostBuilder;
}

namespace nookwise {

/// Fills `builder` with the game's start-up, in the order the host then keeps: the splash; the SDK bridge and the
/// vibrations at layer 20; the localisation service's configuration asset (started by the toolkit); the toolkit at
/// layer 10 with the game's ad filters; the run action that lays the SDK's remote configuration over the tuning
/// settings (layer 10, after the toolkit); the initialise action, which hooks the save record's currency changes to
/// analytics; and the launch action, which opens the first room. Loads the tuning settings. Main thread, once.
void ComposeGameHost(vantor::IAppHostBuilder& builder);

/// How the host is composed and started; the runtime uses `ComposeAndRunGameHost`.
using GameHostStarter = std::function<void()>;

/// Builds a builder of its own (kept for the process), composes it with `ComposeGameHost` and starts its run.
void ComposeAndRunGameHost();

/// Starts the publisher SDK on `dataFolder`, sets the frame rate, loads the save record, opens the start scene and,
/// once its objects are awake (the next frame), makes it the active scene and calls `startHost`. Called once, by the
/// runtime, after the window and the renderer are up.
void StartGame(const std::filesystem::path& dataFolder, GameHostStarter startHost = ComposeAndRunGameHost);

/// The scene that the game starts in.
inline constexpr const char* StartSceneName = "Start";
/// The room that a started game opens after the splash.
inline constexpr const char* FirstRoomSceneName = "lvl1";
/// Frames per second that the game aims for.
inline constexpr int TargetFrameRate = 60;

} // namespace nookwise
