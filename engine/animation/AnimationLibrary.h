#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationClip;
class AnimatorController;

/// Loads clips (`<assets>/animations/<path>.json`) and controllers (`<assets>/animators/<path>.json`) by path, such
/// as "Box/Open1", and keeps them: every load of a path returns the same shared asset. Main thread only.
class AnimationLibrary {
public:
    explicit AnimationLibrary(std::filesystem::path assetsFolder);

    /// Throws `Error` naming the file for a path that is empty, absolute or climbs out of the folder ("..", "\"),
    /// a missing file or a content fault.
    std::shared_ptr<const AnimationClip> LoadClip(std::string_view path);
    /// As `LoadClip`; the clips that the controller names load through this library.
    std::shared_ptr<const AnimatorController> LoadController(std::string_view path);

    const std::filesystem::path& AssetsFolder() const { return _assetsFolder; }
    /// Forgets every kept asset (animators keep those they hold).
    void Clear();

    /// The library that `Animator::SetControllerPath` uses; its folder is the game's `Assets::Root()` unless set.
    static AnimationLibrary& Shared();
    static void SetSharedAssetsFolder(std::filesystem::path assetsFolder);

private:
    std::filesystem::path FileOf(std::string_view folder, std::string_view path) const;

    std::filesystem::path _assetsFolder;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
};

} // namespace engine
