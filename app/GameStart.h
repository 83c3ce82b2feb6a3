#pragma once

namespace nookwise {

/// Opens the start scene and, once its objects are awake (the next frame), runs the application host with the
/// plugins that exist: the vibrations at layer 20 and the toolkit at layer 10, behind the splash. Called once, by
/// the runtime, after the window and the renderer are up.
void StartGame();

/// The scene that the game starts in.
inline constexpr const char* StartSceneName = "Start";

} // namespace nookwise
