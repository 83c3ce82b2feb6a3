#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace nookwise::check {

/// One broken rule: where (a file, or a file and an object path) and what.
struct Problem {
    std::string where;
    std::string what;
};

/// Holds the content under the assets root (see `engine::Assets::Root`) to the rules the game relies on: every scene
/// loads without an error; object paths, box names and item GUIDs are unique; every item has a valid place that it
/// fits and that the camera sees; every text key, in the table or named by content, has an English text. Needs the
/// engine's scene runtime and a render device (scenes are loaded as the game loads them); main thread only.
class ContentCheck {
public:
    /// Runs every rule over all content; an empty answer means the content is sound.
    std::vector<Problem> Run();

    /// The rules on their own, for tests that hand in broken content.
    void CheckTexts();
    void CheckScene(const std::string& sceneName);

    const std::vector<Problem>& Problems() const { return _problems; }

private:
    void CheckUniquePaths(const engine::Scene& scene, const std::string& where);
    void Report(std::string where, std::string what);

    std::vector<Problem> _problems;
};

/// Sets up what loading content needs (scene runtime, the game's types, scene files, a headless render device) for
/// as long as it lives. One at a time.
class CheckEnvironment {
public:
    CheckEnvironment();
    ~CheckEnvironment();
    CheckEnvironment(const CheckEnvironment&) = delete;
    CheckEnvironment& operator=(const CheckEnvironment&) = delete;
};

} // namespace nookwise::check
