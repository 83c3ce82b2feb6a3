/*
 * Boots the real game without a window and walks its content, turning each broken rule into a
 * Problem. CheckEnvironment owns the running game and collects logged errors; ContentCheck drives
 * it frame by frame and drains those errors after each load, so that they are put down to the
 * right scene. Run goes from rules that read files to rules that need a live game: CheckStart
 * boots it, levels then load through the game manager, and the remaining scenes load beside
 * whatever is running. The checks share that one game, so they depend on order and put back doors
 * and extra scenes when done.
 */
#include "tools/check/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Runtime.h"
#include "engine/assets/Assets.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/container/ContainerStuff.h"
#include "game/items/doors/Door.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/Level.h"
#include "game/level/Room.h"
#include "game/level/boxes/Box.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "pelora/TextTable.h"

namespace nookwise::check {
namespace {

namespace fs = std::filesystem;

/// Frames the start scene runs to boot the game (its splash, host and first level) before anything is checked.
constexpr int BootFrames = 60 * 8;
/// The longest a level may take to load, in frames.
constexpr int LevelLoadFrames = 60 * 10;
/// Frames a scene runs after loading, so that what wakes late (routines, the first update) has spoken.
constexpr int SettleFrames = 30;
// Containers that ride on items that ride in containers, at most.
constexpr int CarrierDepth = 2;
// Run leaves this scene out of its loop over the scene files, because CheckStart has already
// covered it.
constexpr const char* StartScene = "Start";

/// Every `.json` file under `folder`, sorted.
std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder counts as one without files, where the iterator below would throw.
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order. Sorting keeps reports the same from run to run, and
    // decides which template counts as the first owner of a repeated GUID.
    std::sort(files.begin(), files.end());
    return files;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream stream(file);
    // With exceptions off, a file that does not parse comes back as a discarded value, which
    // callers can test for; the last argument lets comments in the JSON pass.
    return nlohmann::json::parse(stream, nullptr, false, true);
}

/// Calls `found` for every object of a content document whose "type" is `type`.
template <class F>
void VisitComponents(const nlohmann::json& node, std::string_view type, F&& found) {
    if (node.is_object()) {
        const auto kind = node.find("type");
        if (kind != node.end() && kind->is_string() && kind->get<std::string>() == type) {
            found(node);
        }
        // The walk goes on into an object that has just matched, so matches nested in one another
        // are all found. A discarded document is neither object nor array and yields nothing.
        for (const auto& [name, child] : node.items()) {
            VisitComponents(child, type, found);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) {
            VisitComponents(child, type, found);
        }
    }
}

std::string Relative(const fs::path& file) {
    // The generic form has forward slashes on every platform, which matches the paths that
    // SceneFile builds.
    return fs::relative(file, engine::Assets::Root()).generic_string();
}

std::string SceneFile(const std::string& scene) {
    return "scenes/" + scene + ".json";
}

} // namespace

// --- Environment -----------------------------------------------------------------------------------------------

struct CheckEnvironment::State {
    fs::path folder;
    std::unique_ptr<Runtime> runtime;
    engine::Lifetime listening;
    std::vector<std::string> errors;
};

CheckEnvironment::CheckEnvironment() : _state(std::make_unique<State>()) {
    // The process id gives checks that run at the same time separate data folders. A folder left
    // by an earlier process with the same id is removed next, so the game starts without old
    // saves.
    _state->folder = fs::temp_directory_path() / ("nookwise-check-data-" + std::to_string(getpid()));
    fs::remove_all(_state->folder);
    // The subscription precedes Runtime::Start so that errors logged during startup are caught
    // too. The handler holds the State pointer, which stays valid because the State lives on the
    // heap for as long as the environment.
    engine::Log::MessageLogged().SubscribeFor(_state->listening, [state = _state.get()](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Error) {
            state->errors.push_back(entry.message);
        }
    });
    Options options;
    options.dataDir = _state->folder.string();
    Runtime::StartResult started = Runtime::Start(options, RuntimeMode{.headless = true, .simulatedClock = true});
    if (started.runtime == nullptr) {
        throw std::runtime_error("the game does not start: " + started.error);
    }
    _state->runtime = std::move(started.runtime);
}

CheckEnvironment::~CheckEnvironment() {
    // The game has to end before its data folder goes, since it may still use the files there
    // while shutting down. The overload with an error code keeps a failed removal from throwing
    // out of the destructor.
    _state->runtime.reset();
    std::error_code ignored;
    fs::remove_all(_state->folder, ignored);
}

void CheckEnvironment::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Each frame advances the game by the same simulated step, so a frame count stands for a
        // fixed stretch of game time however fast the machine is.
        _state->runtime->RunFrame(Runtime::SimulatedFrameSeconds, false);
    }
}

std::vector<std::string> CheckEnvironment::TakeErrors() {
    return std::exchange(_state->errors, {});
}

// --- Rules -----------------------------------------------------------------------------------------------------

std::vector<Problem> ContentCheck::Run() {
    _problems.clear();
    CheckTexts();
    CheckTranslations();
    CheckEconomy();
    CheckItemTemplates();
    // This has to come before the levels and other scenes: it runs the boot frames after which the
    // game manager that CheckLevel needs is expected to exist.
    CheckStart();
    std::set<std::string> levels;
    if (const auto settings = stowly::GameSettings::Instance()) {
        settings->UpdateLevelQueues();
        for (const auto* queue : {&settings->MainLevels(), &settings->VipLevels()}) {
            for (const auto& level : *queue) {
                // The set does two jobs: a level in both queues is checked once, and the loop over
                // scene files below skips it. An id is entered before its check, so a level that
                // fails to load is not tried again as a plain scene.
                if (level != nullptr && levels.insert(level->Id()).second) {
                    CheckLevel(level->Id());
                }
            }
        }
    }
    for (const fs::path& file : JsonFilesUnder(engine::Assets::Root() / "scenes")) {
        const std::string scene = file.stem().string();
        if (scene != StartScene && !levels.contains(scene)) {
            CheckScene(scene);
        }
    }
    return _problems;
}

void ContentCheck::Report(std::string where, std::string what) {
    _problems.push_back({std::move(where), std::move(what)});
}

void ContentCheck::ReportErrors(const std::string& where) {
    // Taking the errors also empties the list. Call this straight after the step it belongs to, or
    // the errors are charged to the next scene.
    for (const std::string& error : _environment.TakeErrors()) {
        Report(where, "logs: " + error);
    }
}

void ContentCheck::CheckTexts() {
    const pelora::TextTable table = pelora::TextTable::Load(engine::Assets::Root() / "texts" / "texts.csv");
    const std::size_t english = *pelora::TextTable::ColumnOf("en");
    // Going on with an empty table would report every text key in the content, burying the one
    // real cause.
    if (table.Size() == 0) {
        Report("texts/texts.csv", "the text table is missing or empty");
        return;
    }
    for (const auto& [key, row] : table.AllRows()) {
        // Keys with a leading underscore are control rows such as "_enable_lang", not texts to
        // show.
        if (row[english].empty() && !key.starts_with('_')) {
            Report("texts/texts.csv", "the key \"" + key + "\" has no English text");
        }
    }
    for (const fs::path& file : JsonFilesUnder(engine::Assets::Root())) {
        const nlohmann::json document = ReadJson(file);
        // This loop covers all JSON under the assets root, so a broken file is reported here;
        // CheckItemTemplates passes over it in silence.
        if (document.is_discarded()) {
            Report(Relative(file), "is no valid JSON");
            continue;
        }
        // Made anew for each file: a missing key used by ten labels of one scene gives one
        // problem, while a second scene using it gives another.
        std::set<std::string> reported;
        VisitComponents(document, "LocalizedTextModule", [&](const nlohmann::json& text) {
            const auto key = text.find("_key");
            // A text module without a key is no fault, as it names nothing to look up.
            if (key == text.end() || !key->is_string() || key->get<std::string>().empty()) {
                return;
            }
            const pelora::TextTable::Row* row = table.Find(key->get<std::string>());
            if ((row == nullptr || (*row)[english].empty()) && reported.insert(*key).second) {
                Report(Relative(file),
                       "names the text key \"" + key->get<std::string>() + "\", which has no English text");
            }
        });
    }
}

void ContentCheck::CheckItemTemplates() {
    std::map<std::string, std::string> owners; // GUID -> the template that has it
    for (const fs::path& file : JsonFilesUnder(engine::Assets::Root() / "templates")) {
        const nlohmann::json document = ReadJson(file);
        VisitComponents(document, "Stuff", [&](const nlohmann::json& stuff) {
            const auto guid = stuff.find("_guidString");
            const std::string where = Relative(file);
            if (guid == stuff.end() || !guid->is_string() || guid->get<std::string>().empty()) {
                Report(where, "has an item without a GUID");
                return;
            }
            // The first template in sorted order keeps the GUID, and each later file that repeats
            // it is reported against that one. A repeat inside the same file passes, because the
            // stored path equals `where`.
            const auto [owner, added] = owners.emplace(guid->get<std::string>(), where);
            if (!added && owner->second != where) {
                Report(where, "repeats the item GUID " + owner->first + " of " + owner->second);
            }
        });
    }
}

void ContentCheck::CheckStart() {
    _environment.RunFrames(BootFrames);
    ReportErrors(SceneFile(StartScene));
    if (stowly::GameManager::Instance() == nullptr) {
        Report(SceneFile(StartScene), "starts no game manager");
    }
    for (const engine::Scene* scene : engine::Scenes::All()) {
        // Objects in the persistent scene come from no scene file of their own, so their problems
        // are filed under the start scene.
        CheckTextFit(*scene, scene == &engine::Scenes::Persistent() ? SceneFile(StartScene) : SceneFile(scene->Name()));
    }
}

void ContentCheck::CheckLevel(const std::string& levelId) {
    const std::string where = SceneFile(levelId);
    const auto settings = stowly::GameSettings::Instance();
    stowly::GameManager* manager = stowly::GameManager::Instance();
    const auto level = settings != nullptr ? settings->GetLevelSettings(levelId) : nullptr;
    if (manager == nullptr || level == nullptr) {
        Report(where, "cannot be loaded: no game manager, or no level of that id in the tables");
        return;
    }
    manager->SetCurrentLevel(level);
    manager->SwitchToLevel();
    int waited = 0;
    // Leaving by the break keeps `waited` below the limit, at most 599 of 600, so equality
    // afterwards means that time ran out. The scene name is compared because the level checked
    // before may still be running in the first frames.
    for (; waited < LevelLoadFrames; ++waited) {
        _environment.RunFrames(1);
        const stowly::Level* running = stowly::Level::Current();
        if (manager->IsLevelRunning() && running != nullptr && running->LevelSceneName() == levelId) {
            break;
        }
    }
    // The settle frames come before the errors are read, so that late ones count for this level.
    // They are reported even if the level never came up, since they may say why.
    _environment.RunFrames(SettleFrames);
    ReportErrors(where);
    const engine::Scene* scene = engine::Scenes::Find(levelId);
    if (waited == LevelLoadFrames || scene == nullptr) {
        Report(where, "does not load and run within ten seconds");
        return;
    }
    CheckUniquePaths(*scene, where);
    CheckLevelObjects(*scene, where);
    CheckTextFit(*scene, where);
}

void ContentCheck::CheckScene(const std::string& sceneName) {
    const std::string where = SceneFile(sceneName);
    // Stays null when loading throws; the errors logged up to then are still reported, but the
    // rules below are skipped.
    engine::Scene* scene = nullptr;
    try {
        scene = &engine::Scenes::LoadAdditive(sceneName);
        _environment.RunFrames(SettleFrames);
    } catch (const std::exception& error) {
        Report(where, std::string("does not load: ") + error.what());
    }
    ReportErrors(where);
    // A screen may unload itself during the settle frames. The pointer is only compared with what
    // Find returns, never followed, until the scene is known to be still loaded.
    if (scene != nullptr && engine::Scenes::Find(sceneName) == scene) {
        CheckUniquePaths(*scene, where);
        CheckHome(*scene, where);
        CheckTextFit(*scene, where);
        engine::Scenes::Unload(*scene);
        // The game gets two frames to act on the unload, and whatever that logs still belongs to
        // this scene.
        _environment.RunFrames(2);
        ReportErrors(where);
    }
}

void ContentCheck::CheckUniquePaths(const engine::Scene& scene, const std::string& where) {
    std::map<std::string, int> seen;
    scene.VisitDepthFirst(true, [&seen](const engine::SceneObject& object) {
        ++seen[object.Path()];
        return true;
    });
    for (const auto& [path, count] : seen) {
        if (count > 1) {
            Report(where + ": " + path, std::to_string(count) + " objects share this path");
        }
    }
}

void ContentCheck::CheckLevelObjects(const engine::Scene& scene, const std::string& where) {
    std::map<std::string, int> ids;
    std::map<std::string, int> boxes;
    // Items are only gathered during the walk and judged after it: HasVisiblePlace switches rooms,
    // moves doors and runs frames, which could change the tree while it is being visited.
    std::vector<stowly::Stuff*> items;
    scene.VisitDepthFirst(true, [&](const engine::SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (const auto* identified = dynamic_cast<const stowly::ILevelObjectID*>(component.get())) {
                ++ids[identified->ID()];
            }
            if (dynamic_cast<const stowly::Box*>(component.get()) != nullptr) {
                // Boxes are counted by bare name. Two boxes called the same under different
                // parents have different paths, so CheckUniquePaths would let them through.
                ++boxes[object.Name()];
            }
            if (auto* stuff = dynamic_cast<stowly::Stuff*>(component.get())) {
                items.push_back(stuff);
            }
        }
        return true;
    });
    for (const auto& [id, count] : ids) {
        if (count > 1) {
            Report(where + ": " + id, std::to_string(count) + " level objects share this id");
        }
    }
    for (const auto& [name, count] : boxes) {
        if (count > 1) {
            Report(where + ": " + name, std::to_string(count) + " boxes share this name");
        }
    }
    for (stowly::Stuff* stuff : items) {
        if (!HasVisiblePlace(*stuff, CarrierDepth)) {
            Report(where + ": " + stuff->GetSceneObject().Path(),
                   "has no valid place that it fits and that the camera sees");
        }
    }
}

bool ContentCheck::HasVisiblePlace(stowly::Stuff& stuff, int carrierDepth) {
    stowly::StuffTargetPlaces* places = stuff.TargetPlaces();
    if (places == nullptr) {
        return false;
    }
    // The camera sees one room at a time: the item's own room is shown before its places are looked at.
    stowly::Room* room = stuff.DetermineTargetRoom();
    stowly::Level* level = stowly::Level::Current();
    // Switching costs 30 settle frames, so it is skipped when the right room is already showing,
    // as with several items of one room in a row.
    if (room != nullptr && level != nullptr && level->ActiveRoom() != room) {
        level->ShowRoom(*room);
        _environment.RunFrames(SettleFrames);
    }
    // The plain search comes first because it runs no frames; doors are moved only when it finds
    // nothing.
    if (places->FindValidSnap(stuff, room, true, true) != nullptr || FindsPlaceBehindDoors(stuff, *places)) {
        return true;
    }
    // A container that is itself an item still lies in its box: a slot that takes the item counts once the
    // container has a place of its own.
    for (const auto& place : places->Shelves()) {
        auto* container = dynamic_cast<stowly::ContainerStuff*>(place.Get());
        stowly::Stuff* carrier = container != nullptr ? container->BaseStuff() : nullptr;
        // The depth ends the recursion when containers could hold each other, and an item is never
        // its own carrier. Starting from 2, an item may ride in A (depth 1) and A in B (depth 0),
        // but B must then find a place without a further carrier. CanReceiveStuff is asked first
        // because the recursive search may run many frames.
        if (carrier != nullptr && carrier != &stuff && carrierDepth > 0 && container->CanReceiveStuff(stuff) &&
            HasVisiblePlace(*carrier, carrierDepth - 1)) {
            return true;
        }
    }
    return false;
}

bool ContentCheck::FindsPlaceBehindDoors(stowly::Stuff& stuff, stowly::StuffTargetPlaces& places) {
    // The player opens a door to reach what lies behind it: the doors of the item's places stand open for the
    // search and shut again after it.
    std::vector<stowly::Door*> opened;
    for (const auto& place : places.Shelves()) {
        std::vector<stowly::Door*> doors;
        if (auto* shelf = dynamic_cast<stowly::AbstractShelf*>(place.Get())) {
            for (const auto& door : shelf->LockDoors()) {
                doors.push_back(door.Get());
            }
        }
        if (place) {
            // Besides the doors that a shelf lists as its locks, a place may simply sit inside a
            // door's own hierarchy.
            doors.push_back(place->GetSceneObject().GetComponentInParent<stowly::Door>(true));
        }
        for (stowly::Door* door : doors) {
            // Doors that already stood open stay out of `opened`, so the clean-up does not shut
            // them.
            if (door != nullptr && !door->IsOpen()) {
                door->Open();
                opened.push_back(door);
            }
        }
    }
    // With no door moved, the search would only repeat the one that HasVisiblePlace has just made
    // without success.
    if (opened.empty()) {
        return false;
    }
    // Doors get time to swing before the search, and again after closing, so that the next item is
    // judged against the scene as it was.
    _environment.RunFrames(SettleFrames);
    const bool found = places.FindValidSnap(stuff, stuff.DetermineTargetRoom(), true, true) != nullptr;
    for (stowly::Door* door : opened) {
        door->Close();
    }
    _environment.RunFrames(SettleFrames);
    return found;
}

} // namespace nookwise::check
