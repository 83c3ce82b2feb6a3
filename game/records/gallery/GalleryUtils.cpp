/*
 * Works out where each level's photo lies, writes and reads those files, and picks the completed
 * levels from the settings. Saving and loading both take their path from GetLevelScreenshotPath,
 * so its id check covers both. File system calls that touch the disk use the error-code overloads,
 * so a failure there ends in a quiet return or an empty result instead of a file system exception.
 */
#include "game/records/gallery/GalleryUtils.h"

#include <string>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"

namespace stowly::gallery {
namespace {

constexpr std::string_view LevelsFolderName = "levels";
constexpr std::string_view PhotoExtension = ".png";
constexpr std::string_view TemporarySuffix = ".tmp";

} // namespace

std::optional<std::filesystem::path> GalleryUtils::GetLevelsDataPath(const engine::DataFolder& folder) {
    return folder.PathOf({LevelsFolderName});
}

std::optional<std::filesystem::path> GalleryUtils::GetLevelScreenshotPath(const engine::DataFolder& folder,
                                                                          std::string_view levelId) {
    // The id becomes part of a file name, so it is checked before any path is built from it.
    if (!engine::DataFolder::IsPlainName(levelId)) {
        return std::nullopt;
    }
    const std::string fileName = std::string(levelId) + std::string(PhotoExtension);
    return folder.PathOf({LevelsFolderName, fileName});
}

bool GalleryUtils::EnshurePathExists(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    std::error_code error;
    // A path without a parent part needs no folder. The existence test also skips the creation
    // call on later saves, when the folder is already there.
    if (parent.empty() || std::filesystem::is_directory(parent, error)) {
        return true;
    }
    std::filesystem::create_directories(parent, error);
    return !error;
}

void GalleryUtils::SaveLevelScreenshot(const engine::DataFolder& folder, std::string_view levelId,
                                       const engine::Bitmap* photo) {
    if (levelId.empty() || photo == nullptr) {
        return;
    }
    const auto path = GetLevelScreenshotPath(folder, levelId);
    if (!path || !EnshurePathExists(*path)) {
        return;
    }
    // The picture is written beside its target, for example "shop.png.tmp" next to "shop.png".
    // Being in the same folder, it can be renamed into place, and an older photo stays whole until
    // the new one is complete.
    std::filesystem::path temporary = *path;
    // Operator += appends to the file name itself, whereas /= would add a new path component.
    temporary += std::string(TemporarySuffix);
    std::error_code error;
    if (!photo->SavePng(temporary)) {
        // A failed write may leave a partial file, so it is removed; the result of the removal is
        // ignored, as nothing more can be done.
        std::filesystem::remove(temporary, error);
        return;
    }
    // The rename replaces an existing photo; when it fails, the older photo stays and only the
    // temporary file goes.
    std::filesystem::rename(temporary, *path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
    }
}

std::optional<engine::Bitmap> GalleryUtils::LoadLevelScreenshot(const engine::DataFolder& folder,
                                                                std::string_view levelId) {
    const auto path = GetLevelScreenshotPath(folder, levelId);
    std::error_code error;
    // Tested first so that a level without a photo, or a folder of that name, never reaches the
    // decoder.
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        return std::nullopt;
    }
    return engine::Bitmap::LoadPng(*path);
}

std::vector<std::shared_ptr<LevelSettings>> GalleryUtils::GetCompletedLevels(const GameSettings& settings,
                                                                             const GameSaveData& save) {
    std::vector<std::shared_ptr<LevelSettings>> completed;
    // Walking the settings' queue, not the save, gives the result its order and leaves out
    // completed levels that are no longer in the queue. The entries are shared with the settings,
    // not copied.
    for (const auto& level : settings.MainLevels()) {
        if (save.IsCompletedLevel(level->Id())) {
            completed.push_back(level);
        }
    }
    return completed;
}

std::vector<std::shared_ptr<LevelSettings>> GalleryUtils::GetCompletedLevels() {
    // Both instances are dereferenced at once, so they must be set before this is called.
    return GetCompletedLevels(*GameSettings::Instance(), *GameSaveData::Instance());
}

} // namespace stowly::gallery
