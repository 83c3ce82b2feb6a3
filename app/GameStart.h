#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Bootstrap.h"

namespace engine {
class DataFolder;
}

namespace nookwise {

/// How the bootstrap composes and starts the application host; empty for the game's own composition. Tests hand in
/// a starter that composes a recording builder.
using GameHostStarter = stowly::Bootstrap::HostStarter;

/// What the driver's command line chooses for the game it starts; the game itself leaves both empty.
struct GameStartChoices {
    /// Becomes the save's level name as soon as the record is loaded.
    std::optional<std::string> level;
    /// Stands in for the clock's seed when the game manager seeds the random stream.
    std::optional<std::uint32_t> seed;
};

/// Starts the publisher SDK on `dataFolder` (which outlives the game), points the room photos at it and opens the start
/// scene, whose bootstrap wakes at the next frame, composes the host (through `startHost` when given) and starts it;
/// the start scene then becomes the active scene; `choices` apply to that game. Called once, by the runtime, after the
/// window and the renderer are up.
void StartGame(const engine::DataFolder& dataFolder, GameHostStarter startHost = {}, GameStartChoices choices = {});

/// The scene that the game starts in.
inline constexpr const char* StartSceneName = "Start";

} // namespace nookwise
