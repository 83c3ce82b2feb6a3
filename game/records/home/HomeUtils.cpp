/*
 * Recomputes a home's experience points and progression index from its saved record and tuning,
 * rounds prices, and prepares objects and sprites for use as icons. Both recomputations walk the
 * progression in order and ask of each object step whether its object has a chosen skin. The
 * overloads by map id fetch the two records and pass them on.
 */
#include "game/records/home/HomeUtils.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/ShelfHole.h"
#include "game/level/furniture/Furniture.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"

namespace stowly::home {
namespace {

constexpr const char* ObjectIconsFolder = "sprites/MetaGame/ObjectIcons/";
constexpr int ObjectIconPixelHeight = 256;

// Empty pieces are kept: "a//b" gives three parts and an empty id gives one, so callers can check
// the shape by the count.
std::vector<std::string> SplitIds(const std::string& id) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash = id.find('/'); slash != std::string::npos; slash = id.find('/', start)) {
        parts.push_back(id.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(id.substr(start));
    return parts;
}

std::shared_ptr<const engine::Sprite> LoadIconIfExists(const std::string& path) {
    // The check needs the path under the assets root, while the library is given the path relative
    // to it.
    if (!std::filesystem::exists(engine::Assets::Root() / path)) {
        return nullptr;
    }
    return engine::SpriteLibrary::Load(path, ObjectIconPixelHeight);
}

// Looks the object up in the const map, so asking about an untouched object creates no entry for
// it.
bool HasChosenSkin(const HomeData& data, const std::string& objectId) {
    const auto& objects = data.ObjectsData();
    const auto found = objects.find(objectId);
    return found != objects.end() && found->second.HasSelectedSkin();
}

} // namespace

// The order of purchase does not matter: an object skinned ahead of the current step still brings
// its points.
int HomeUtils::CalculateExperiencePoints(const HomeData* data, const HomeSettings* settings) {
    if (data == nullptr || settings == nullptr) {
        return 0;
    }
    int points = 0;
    for (const ProgressionStep& step : settings->Progression()) {
        if (!step.ObjectId().empty() && HasChosenSkin(*data, step.ObjectId())) {
            points += step.ExperiencePoints();
        }
    }
    return points;
}

// With steps a (skinned), an action step, b (not skinned) and c (skinned) the result is 2: the
// search stops at b and never looks at c.
int HomeUtils::CalculateProgressionStepIndex(const HomeData* data, const HomeSettings* settings) {
    if (data == nullptr || settings == nullptr) {
        return 0;
    }
    const auto& progression = settings->Progression();
    for (std::size_t i = 0; i < progression.size(); ++i) {
        const std::string& objectId = progression[i].ObjectId();
        if (!objectId.empty() && !HasChosenSkin(*data, objectId)) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(progression.size());
}

// When the save returns null for the map, the overload it is passed to gives 0.
int HomeUtils::CalculateExperiencePoints(const std::string& mapId) {
    return CalculateExperiencePoints(GameSaveData::Instance()->GetHomeData(mapId, false),
                                     &GameSettings::Instance()->GetHomeSettings(mapId));
}

int HomeUtils::CalculateProgressionStepIndex(const std::string& mapId) {
    return CalculateProgressionStepIndex(GameSaveData::Instance()->GetHomeData(mapId, false),
                                         &GameSettings::Instance()->GetHomeSettings(mapId));
}

// With unit 10, 25 is 2.5 units and becomes 20, while 35 is 3.5 units and becomes 40.
int HomeUtils::RoundTo(float value, int unit) {
    // Also keeps a zero out of the division.
    const int step = unit < 1 ? 1 : unit;
    // nearbyint follows the default rounding mode, which takes halves to the even neighbour.
    const float units = std::nearbyint(value / static_cast<float>(step));
    return static_cast<int>(units) * step;
}

void HomeUtils::SetLayer(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayer(object.Child(i), layer);
    }
}

void HomeUtils::PrepareIconObject(engine::SceneObject& object) {
    // This reaches inactive descendants too, whereas the removals that follow pass them over.
    SetLayer(object, GameLayers::UI());
    RemoveComponentsInChildren<engine::Collider>(object);
    RemoveComponentsInChildren<engine::NavMeshObstacle>(object);
    RemoveComponentsInChildren<Furniture>(object);
    RemoveComponentsInChildren<GridShelf>(object);
    RemoveComponentsInChildren<ShelfHole>(object);
}

std::shared_ptr<const engine::Sprite> HomeUtils::LoadObjectSkinIcon(const std::string& skinId) {
    const std::vector<std::string> parts = SplitIds(skinId);
    if (parts.size() != 3) {
        return nullptr;
    }
    const std::string folder = ObjectIconsFolder + parts[0] + "/";
    if (auto icon = LoadIconIfExists(folder + parts[1] + "-" + parts[2] + ".svg")) {
        return icon;
    }
    // An empty name has no last letter to drop, and `size() - 1` would wrap around.
    if (parts[1].empty()) {
        return nullptr;
    }
    // "room/table2/red" is thus tried as "table2-red.svg" first and then as "table-red.svg".
    const std::string shortened = parts[1].substr(0, parts[1].size() - 1);
    return LoadIconIfExists(folder + shortened + "-" + parts[2] + ".svg");
}

} // namespace stowly::home
