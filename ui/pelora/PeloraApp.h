#pragma once

#include <filesystem>
#include <string_view>

namespace quillora::pelora_tools {

/// The game's record for the SDK: starting it with the canvas order of the game's screens above everything and the
/// application key. The key is a setting, read from the environment variable `ApplicationKeyVariable` (empty when
/// unset), and is handed to the SDK alone.
class PeloraApp {
public:
    static constexpr int CanvasSortingOrder = 2000;
    static constexpr std::string_view ApplicationKeyVariable = "NOOKWISE_PELORA_APP_KEY";

    /// Starts the SDK on `dataFolder` with the game's text table and the device's language.
    static void Init(const std::filesystem::path& dataFolder);
};

} // namespace quillora::pelora_tools
