#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/sprites/Bitmap.h"

namespace engine {
class DataFolder;
}

namespace stowly {
class GameSaveData;
class GameSettings;
class LevelSettings;
} // namespace stowly

namespace stowly::gallery {

/// The photos of finished rooms: one PNG per level, "levels/<level id>.png" in the player's data folder. A level id
/// can come from the remote configuration, so it must be one plain file-name component; any other id has no photo
/// path at all. Main thread only.
class GalleryUtils {
public:
    GalleryUtils() = delete;

    /// The folder of the photos; none when the data folder has no such path.
    static std::optional<std::filesystem::path> GetLevelsDataPath(const engine::DataFolder& folder);
    /// The photo of the level; none for an id that is not a plain name.
    static std::optional<std::filesystem::path> GetLevelScreenshotPath(const engine::DataFolder& folder,
                                                                       std::string_view levelId);
    /// Creates the folder that will hold `path` when it is missing; false when it can't be made.
    static bool EnshurePathExists(const std::filesystem::path& path);

    /// Writes the photo, replacing an older one, through a temporary file that is renamed over it. Does nothing for
    /// an empty or unsafe id or without a picture; a failure leaves no file and says nothing.
    static void SaveLevelScreenshot(const engine::DataFolder& folder, std::string_view levelId,
                                    const engine::Bitmap* photo);
    /// Reads the photo straight from its file; none when it is missing, damaged or the id is unsafe.
    static std::optional<engine::Bitmap> LoadLevelScreenshot(const engine::DataFolder& folder,
                                                             std::string_view levelId);

    /// The levels of the main queue, in order, that the save marks completed.
    static std::vector<std::shared_ptr<LevelSettings>> GetCompletedLevels(const GameSettings& settings,
                                                                          const GameSaveData& save);
    /// The same with the game's settings and save instances.
    static std::vector<std::shared_ptr<LevelSettings>> GetCompletedLevels();
};

} // namespace stowly::gallery
