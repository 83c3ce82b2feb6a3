/*
 * Turns an asset path into a file below the assets folder, parses it and keeps the result, so that
 * later loads of the same path share one object. A load looks in its map first; on a miss the path
 * is checked, the file parsed and the asset stored. A controller fetches its clips through the
 * same library, so clips are shared between controllers too.
 */
#include "engine/animation/AnimationLibrary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AssetJson.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

namespace engine {

namespace {

constexpr std::string_view ClipFolder = "animations";
constexpr std::string_view ControllerFolder = "animators";

/// Asset paths are plain names separated by "/", so that no path can reach outside its folder.
bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == ".." || segment.find(':') != std::string_view::npos) {
            return false;
        }
        // Steps past the separator. For "a/b" the segments start at 0 and 2, then start becomes 4,
        // beyond the size of 3, and the loop ends.
        start = end + 1;
    }
    return true;
}

} // namespace

AnimationLibrary::AnimationLibrary(std::filesystem::path assetsFolder) : _assetsFolder(std::move(assetsFolder)) {}

std::filesystem::path AnimationLibrary::FileOf(std::string_view folder, std::string_view path) const {
    if (!IsPlainPath(path)) {
        throw Error(fmt::format("{}/{}.json: the asset path is not a plain relative path.", folder, path));
    }
    return _assetsFolder / folder / (std::string(path) + ".json");
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(std::string_view path) {
    if (const auto found = _clips.find(path); found != _clips.end()) {
        return found->second;
    }
    const std::filesystem::path file = FileOf(ClipFolder, path);
    const std::string name = fmt::format("{}/{}.json", ClipFolder, path);
    std::shared_ptr<const AnimationClip> clip =
        AnimationClip::FromJson(AssetJson::ParseFile(file, name), std::string(path), name);
    // Stored only once parsing has succeeded: a load that throws leaves no entry, and the next
    // load of the path reads the file again.
    _clips.emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadController(std::string_view path) {
    if (const auto found = _controllers.find(path); found != _controllers.end()) {
        return found->second;
    }
    const std::filesystem::path file = FileOf(ControllerFolder, path);
    const std::string name = fmt::format("{}/{}.json", ControllerFolder, path);
    // The first callback resolves clip paths through this library's own map; the second lets the
    // parser ask whether a behaviour type is registered.
    std::shared_ptr<const AnimatorController> controller = AnimatorController::FromJson(
        AssetJson::ParseFile(file, name), std::string(path), name,
        [this](std::string_view clipPath) { return LoadClip(clipPath); },
        [](std::string_view type) { return StateMachineBehaviour::IsRegistered(type); });
    _controllers.emplace(std::string(path), controller);
    return controller;
}

void AnimationLibrary::Clear() {
    _clips.clear();
    _controllers.clear();
}

AnimationLibrary& AnimationLibrary::Shared() {
    static AnimationLibrary library(Assets::Root());
    return library;
}

void AnimationLibrary::SetSharedAssetsFolder(std::filesystem::path assetsFolder) {
    Shared()._assetsFolder = std::move(assetsFolder);
    // The maps are keyed by path alone, without the folder, so entries from the former folder
    // would otherwise still be returned.
    Shared().Clear();
}

} // namespace engine
