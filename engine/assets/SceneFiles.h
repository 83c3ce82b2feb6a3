#pragma once

#include <string_view>

namespace engine {

class Scene;

/// Scene files: assets/scenes/<Name>.json, read when a scene of that name is loaded.
class SceneFiles {
public:
    /// Makes `Scenes::LoadAdditive` read scene files. The application calls it once at start.
    static void Install();

    /// Fills `scene` from assets/scenes/<name>.json. A missing file throws `ContentError` ("no scene"); a broken
    /// one throws `ContentError` naming the file and the place in it.
    static void Fill(Scene& scene, std::string_view name);
};

} // namespace engine
