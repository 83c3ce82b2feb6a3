// The home's rules: what the house scene and the home's settings must hold for the home to play through.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/level/stages/PackBox.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapScrollArea.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/MapZoneRemoveOldStuffStep.h"
#include "game/maps/home/buttons/MapZoneButtonAnchor.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeSettings.h"
#include "tools/check/ContentCheck.h"

namespace nookwise::check {

namespace {

namespace home = stowly::home;

// Looks an object needs besides its default one. CheckHomeObject adds the default to this, so it
// expects four entries in all.
constexpr std::size_t ExtraSkins = 3;
constexpr std::size_t MinIdlePoints = 2;
constexpr float ZoomsThrough[] = {1.0f, 1.3f};
constexpr const char* FirstZoneOpening = "R01_OpenZone";
constexpr const char* FirstZoneStory = "RemoveOldStuffAction";

// The returned pointers don't own the maps, which belong to the scene, so use them only while the
// scene lives.
std::vector<home::HomeMap*> MapsIn(const engine::Scene& scene) {
    std::vector<home::HomeMap*> maps;
    scene.VisitDepthFirst(true, [&maps](const engine::SceneObject& object) {
        if (auto* map = object.GetComponent<home::HomeMap>()) {
            maps.push_back(map);
        }
        return true;
    });
    return maps;
}

} // namespace

// Works in two stages for each home: the rooms and their objects first, which also fills the two
// lookup maps, then the settings against those maps. A problem is reported and the check goes on,
// so one run can show several. A scene without a HomeMap adds no problem here.
void ContentCheck::CheckHome(const engine::Scene& scene, const std::string& where) {
    for (home::HomeMap* map : MapsIn(scene)) {
        const std::string at = where + ": " + map->GetSceneObject().Path();
        // Finds the room by the id of an object in it; `zones` finds it by its own id. If an id
        // comes twice, the later entry replaces the earlier one.
        std::map<std::string, const home::MapZone*> zoneOfObject;
        std::map<std::string, const home::MapZone*> zones;
        for (const engine::Ref<home::MapZone>& zoneRef : map->MapZones()) {
            const home::MapZone* zone = zoneRef.Get();
            // A missing room enters neither map, so the room pointers that CheckHomeSettings reads
            // from them are not null.
            if (zone == nullptr) {
                Report(at, "lists a room that is missing");
                continue;
            }
            const std::string zoneAt = where + ": " + zone->GetSceneObject().Path();
            zones[zone->Id()] = zone;
            if (zone->Door() == nullptr || zone->Shade() == nullptr || zone->OpenZonePoint() == nullptr) {
                Report(zoneAt, "needs a door obstacle, a shade and an open point");
            }
            if (zone->GetSceneObject().GetComponentInChildren<home::MapZoneButtonAnchor>(true) == nullptr) {
                Report(zoneAt, "has no pin anchor");
            }
            for (const engine::Ref<home::MapObject>& objectRef : zone->MapObjects()) {
                if (const home::MapObject* object = objectRef.Get()) {
                    zoneOfObject[object->Id()] = zone;
                    CheckHomeObject(*object, where);
                } else {
                    Report(zoneAt, "lists an object that is missing");
                }
            }
        }
        // Idle points are counted over the whole map, not room by room, so both may lie in the
        // same room.
        int idlePoints = 0;
        std::vector<home::MapPoint*> points;
        map->GetSceneObject().GetComponentsInChildren<home::MapPoint>(points, true);
        for (const home::MapPoint* point : points) {
            idlePoints += point->AllowPlayerIdle() ? 1 : 0;
        }
        if (idlePoints < static_cast<int>(MinIdlePoints)) {
            Report(at, "needs at least two idle points");
        }
        if (const home::MapScrollArea* scroll = map->Scroll()) {
            for (const float zoom : ZoomsThrough) {
                if (zoom < scroll->MinZoom() || zoom > scroll->MaxZoom()) {
                    Report(at, fmt::format("the zoom range leaves out {}", zoom));
                }
            }
        } else {
            Report(at, "has no scroll area");
        }
        // Has to follow the loop over the rooms: with the maps still empty, each progression step
        // would be reported as naming no object.
        CheckHomeSettings(*map, zoneOfObject, zones, at);
    }
}

// Each look must bring its own collider and differ from the others in its models; the number of
// looks is judged after the loop, once the defaults are counted.
void ContentCheck::CheckHomeObject(const stowly::home::MapObject& object, const std::string& where) {
    const std::string at = where + ": " + object.GetSceneObject().Path();
    int defaults = 0;
    std::set<std::string> models;
    for (const engine::Ref<home::MapObjectSkin>& skinRef : object.Skins()) {
        const home::MapObjectSkin* skin = skinRef.Get();
        if (skin == nullptr) {
            Report(at, "lists a look that is missing");
            continue;
        }
        defaults += skin->IsDefault() ? 1 : 0;
        std::vector<engine::BoxCollider*> colliders;
        skin->GetSceneObject().GetComponentsInChildren<engine::BoxCollider>(colliders, true);
        if (colliders.empty()) {
            Report(at, "the look '" + skin->Id() + "' has no collider of its own");
        }
        std::vector<engine::MeshFilter*> meshes;
        skin->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>(meshes, true);
        // Joins the model paths of the look into one key, with ";" after each so that neighbouring
        // paths can't run together. Looks match when the same paths come in the same order; two
        // looks without meshes share the empty key, and the second is reported.
        std::string model;
        for (const engine::MeshFilter* mesh : meshes) {
            model += mesh->ModelPath() + ";";
        }
        if (!models.insert(model).second) {
            Report(at, "the look '" + skin->Id() + "' has the same models as another look");
        }
    }
    // Missing looks still count in the size but can't count as a default. Four entries whose only
    // default is missing give `defaults` 0 and are reported here as well as in the loop.
    if (defaults != 1 || object.Skins().size() != ExtraSkins + 1) {
        Report(at, "needs one default look and exactly three others");
    }
    if (object.ButtonAnchor() == nullptr || object.CustomerPoint() == nullptr) {
        Report(at, "needs a pin anchor and a customer point");
    }
}

// Compares the settings of one home with the rooms and objects found in the scene. The later
// checks build on the earlier ones, and the early returns keep them from reading a first room that
// isn't there.
void ContentCheck::CheckHomeSettings(const stowly::home::HomeMap& map,
                                     const std::map<std::string, const stowly::home::MapZone*>& zoneOfObject,
                                     const std::map<std::string, const stowly::home::MapZone*>& zones,
                                     const std::string& at) {
    const auto settings = stowly::GameSettings::Instance();
    if (settings == nullptr) {
        return;
    }
    const home::HomeSettings& homeSettings = settings->GetHomeSettings(map.Id());
    std::set<std::string> finishedZones;
    std::set<std::string> zonesWithSteps;
    std::string currentZone;
    for (const home::ProgressionStep& step : homeSettings.Progression()) {
        // A step with an unknown object is skipped before the room tracking, so it neither ends
        // the current room nor counts as a visit to another.
        const auto found = zoneOfObject.find(step.ObjectId());
        if (found == zoneOfObject.end()) {
            Report(at, "the progression step '" + step.ObjectId() + "' names no object of the house");
            continue;
        }
        const std::string& zone = found->second->Id();
        // A room counts as finished once a step moves to another room. With steps in rooms A, A,
        // B, A, the third step finishes A and the fourth finishes B, then finds A among the
        // finished rooms and reports the return.
        if (zone != currentZone) {
            finishedZones.insert(currentZone);
            if (finishedZones.contains(zone)) {
                Report(at, "the progression comes back to the room '" + zone + "'");
            }
            currentZone = zone;
        }
        zonesWithSteps.insert(zone);
    }
    const std::vector<const home::MapZoneSettings*> ordered = homeSettings.GetMapZoneSettingsInOrder();
    for (const home::MapZoneSettings* zone : ordered) {
        if (!zones.contains(zone->Id())) {
            Report(at, "the settings name the room '" + zone->Id() + "' that the house lacks");
        } else if (!zone->IsExtraZone() && !zonesWithSteps.contains(zone->Id())) {
            Report(at, "the room '" + zone->Id() + "' is outside the progression");
        }
    }
    // Stops here because `front()` below is undefined on an empty list.
    if (ordered.empty()) {
        Report(at, "the home's settings have no rooms");
        return;
    }
    const home::MapZoneSettings& first = *ordered.front();
    const std::vector<home::StoryProgressionStep>& story = first.StoryProgressionSteps();
    // The test for an empty story comes before `story.front()`, which needs at least one step.
    if (first.OpenZoneActionId() != FirstZoneOpening || story.empty() || story.front().ActionId() != FirstZoneStory) {
        Report(at, "the first room must open with R01_OpenZone and start its story with RemoveOldStuffAction");
    }
    const auto firstZone = zones.find(first.Id());
    // The loop over the ordered rooms has already reported a first room that the house lacks, so
    // this only avoids reading past the map's end.
    if (firstZone == zones.end()) {
        return;
    }
    if (firstZone->second->AllowDarkTheme()) {
        Report(at, "the first room must not go dark");
    }
    // The first story step clears the room: without a box to pack it would finish at once and teach nothing.
    const home::MapZoneRemoveOldStuffStep* packing = firstZone->second->RemoveOldStuffStep();
    if (packing == nullptr || packing->GetSceneObject().GetComponentInChildren<stowly::PackBox>(true) == nullptr) {
        Report(at, "the first room needs a packing step with a box to pack");
    }
}

} // namespace nookwise::check
