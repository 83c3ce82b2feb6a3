/*
 * Finds the content folder and reads text files out of it. `ReadText` checks the path first, then
 * asks `Root` for the folder and reads the whole file under it. `Root` consults the environment on
 * each call, while the search from the executable upwards runs at most once, and its result, even
 * an empty one, is kept for the run.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr const char* RootVariable = "NOOKWISE_ASSETS";
constexpr const char* FolderName = "assets";

std::filesystem::path FindBesideExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const std::filesystem::path candidate = folder / FolderName;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
        // The parent of "/" is "/" again, so without this break the walk would never end. From
        // /opt/game/bin it tries /opt/game/bin/assets, /opt/game/assets, /opt/assets and /assets.
        if (folder == folder.root_path()) {
            break;
        }
    }
    return {};
}

bool StaysInside(const std::filesystem::path& relative) {
    // Joining an absolute path to the root folder would replace the folder, so such a path is
    // refused before the join.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) {
        return false;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

std::filesystem::path Assets::Root() {
    if (const char* overridden = std::getenv(RootVariable); overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    static const std::filesystem::path found = FindBesideExecutable();
    if (found.empty()) {
        throw Error(fmt::format("No \"{}\" folder beside the executable or its parents; set {} to it.", FolderName,
                                RootVariable));
    }
    return found;
}

std::optional<std::string> Assets::ReadText(std::string_view relativePath) {
    const std::filesystem::path relative(relativePath);
    if (!StaysInside(relative)) {
        throw ArgumentOutOfRangeError(fmt::format("The asset path \"{}\" leaves the assets folder.", relativePath));
    }
    std::ifstream file(Root() / relative, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty string here, not none.
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace engine
