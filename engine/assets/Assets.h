#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the game's content lives, for the game and the driver alike, whatever the working folder.
class Assets {
public:
    /// The `assets/` folder: the one named by the environment variable NOOKWISE_ASSETS when set, else the first
    /// folder called `assets` beside the executable or beside one of its ancestors. Throws `Error` when there is
    /// none (a broken installation).
    static std::filesystem::path Root();

    /// The text of the file at `relativePath` under the root, or none when it doesn't exist. Paths that are absolute
    /// or climb out with ".." throw `ArgumentOutOfRangeError`, so that content can only name content.
    static std::optional<std::string> ReadText(std::string_view relativePath);
};

} // namespace engine
