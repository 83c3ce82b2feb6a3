#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace nookwise {
class Runtime;
}

namespace stowly {
class Stuff;
class StuffTargetPlaces;
} // namespace stowly

namespace stowly::home {
class HomeMap;
class MapObject;
class MapZone;
} // namespace stowly::home

namespace nookwise::check {

/// One broken rule: where (a file, or a file and an object path) and what.
struct Problem {
    std::string where;
    std::string what;
};

/// Runs the game as the player gets it (headless, on the simulated clock, with a fresh data folder of its own) for
/// as long as it lives, so that scenes load beside a started game: the start scene boots it, levels load through
/// the game manager, screens beside the running level. One at a time; main thread only.
class CheckEnvironment {
public:
    CheckEnvironment();
    ~CheckEnvironment();
    CheckEnvironment(const CheckEnvironment&) = delete;
    CheckEnvironment& operator=(const CheckEnvironment&) = delete;

    /// Runs `frames` frames of the game.
    void RunFrames(int frames);
    /// The errors logged since the last call, and forgets them.
    std::vector<std::string> TakeErrors();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Holds the content under the assets root (see `engine::Assets::Root`) to the rules the game relies on: every scene
/// loads without an error; object paths, box names and item GUIDs are unique; every item has a valid place that it
/// fits and that the camera sees; every text key, in the table or named by content, has an English text.
class ContentCheck {
public:
    static constexpr float MostGenerousEconomy = 1.5f;

    explicit ContentCheck(CheckEnvironment& environment) : _environment(environment) {}

    /// Runs every rule over all content; an empty answer means the content is sound.
    std::vector<Problem> Run();

    /// The rules on their own, for tests that hand in broken content.
    void CheckStart();
    void CheckTexts();
    void CheckItemTemplates();
    /// The rooms of the level queues pay for the whole home (see `EconomyBalance`), with at most
    /// `MostGenerousEconomy` times its price to spare, so that the last rooms still matter.
    void CheckEconomy();
    /// Every language that "_enable_lang" enables has every text, with the same placeholders as the English one.
    void CheckTranslations();
    /// Every localised text of a loaded scene, in each enabled language and with its placeholders filled by a wide
    /// number, stays whole inside its box: no line dropped and no line or block past its edges, after best fit.
    void CheckTextFit(const engine::Scene& scene, const std::string& where);
    /// A level of the tuning settings' tables, loaded through the game manager as the game loads it.
    void CheckLevel(const std::string& levelId);
    /// Any other scene (a screen), loaded beside the running game and unloaded again.
    void CheckScene(const std::string& sceneName);

    /// The home's rules on a loaded house scene: every object has one default look and exactly three others with
    /// models of their own and their colliders, a pin anchor and a customer point; every room has a door obstacle, a
    /// shade, a pin anchor and an open point; the map has two idle points or more and zooms through 1 and 1.3; the
    /// progression names objects only, each room's contiguously, and leaves no room out; the first room stays lit,
    /// opens with "R01_OpenZone" and starts its story with "RemoveOldStuffAction".
    void CheckHome(const engine::Scene& scene, const std::string& where);

    const std::vector<Problem>& Problems() const { return _problems; }

private:
    void CheckUniquePaths(const engine::Scene& scene, const std::string& where);
    void CheckLevelObjects(const engine::Scene& scene, const std::string& where);
    /// Whether the item has a place that it fits and that the camera sees once its room is shown, or a slot in a
    /// container item that has such a place itself, through at most `carrierDepth` carriers.
    bool HasVisiblePlace(stowly::Stuff& stuff, int carrierDepth);
    /// Whether the item finds a place once the doors that shut its places are open.
    bool FindsPlaceBehindDoors(stowly::Stuff& stuff, stowly::StuffTargetPlaces& places);
    void ReportErrors(const std::string& where);
    void CheckHomeObject(const stowly::home::MapObject& object, const std::string& where);
    void CheckHomeSettings(const stowly::home::HomeMap& map,
                           const std::map<std::string, const stowly::home::MapZone*>& zoneOfObject,
                           const std::map<std::string, const stowly::home::MapZone*>& zones, const std::string& at);
    void Report(std::string where, std::string what);

    CheckEnvironment& _environment;
    std::vector<Problem> _problems;
};

} // namespace nookwise::check
