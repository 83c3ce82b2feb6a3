/*
 * Runs one room: it restores the saved state, sets up what stands in the room, and then answers
 * which objects can be bought and which buttons show. `Initialize` or `InitializeDeadZone` comes
 * first, as the other methods use the map, data and material cache they store. Opening and story
 * steps are written to the home record as they happen, while the theme is not recorded and is
 * worked out again at set-up. Object availability follows the home's shared progression index, not
 * the room's own story value.
 */
#include "game/maps/home/MapZone.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "game/items/places/GridShelf.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapMaterialsCache.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapZoneRemoveOldStuffStep.h"
#include "game/maps/home/MapZoneShade.h"
#include "game/maps/home/buttons/MapZoneButtonAnchor.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/MapZoneSettings.h"

namespace stowly::home {

void MapZone::Describe(engine::TypeBuilder<MapZone>& type) {
    type.Field("_id", &MapZone::_id);
    type.Field("_buttonAnchor", &MapZone::_buttonAnchor);
    type.Field("_openZonePoint", &MapZone::_openZonePoint);
    type.Field("_allowDarkTheme", &MapZone::_allowDarkTheme);
    type.Field("_door", &MapZone::_door);
    type.Field("_shade", &MapZone::_shade);
    type.Field("_environment", &MapZone::_environment);
    type.Field("_mapObjects", &MapZone::_mapObjects);
    type.Field("_removeOldStuffStep", &MapZone::_removeOldStuffStep);
}

void MapZone::Initialize(HomeMap& map, int zoneIndex, const MapZoneSettings& settings) {
    _map = engine::Ref<HomeMap>(map);
    _data = map.Data();
    _materialsCache = map.MaterialsCache();
    _zoneIndex = zoneIndex;
    // The index of the last step: three steps give 2, and none gives −1, so that a room without a
    // story counts as passed at value 0.
    _storyProgressionMax = static_cast<int>(settings.StoryProgressionSteps().size()) - 1;
    // Without a record the room keeps its defaults, closed and at story value 0. This comes before
    // the shelves and the theme, which both depend on whether the room is open.
    if (const MapZoneData* record = _data != nullptr ? _data->GetZoneData(_id, false) : nullptr) {
        _storyProgressionValue = record->StoryProgressionValue;
        SetIsActive(record->IsActive);
    }
    InitializeObjects();
    InitializeButton();
    CollectShelves();
    if (MapZoneRemoveOldStuffStep* step = _removeOldStuffStep.Get()) {
        step->GetSceneObject().SetActive(true);
        step->InitStep();
    }
    // The theme starts as Light, so for a lit room this only shows the old belongings and leaves
    // the authored materials in place.
    SetZoneTheme(_allowDarkTheme && !_isActive ? MapZoneTheme::Dark : MapZoneTheme::Light, false, false);
}

// No home data is stored here, so the progression index reads as 0 and nothing is written to the
// record. The button and shelves are not set up.
void MapZone::InitializeDeadZone(HomeMap& map) {
    _map = engine::Ref<HomeMap>(map);
    _materialsCache = map.MaterialsCache();
    for (const engine::Ref<MapObject>& object : _mapObjects) {
        if (object) {
            object->Initialize(*this);
        }
    }
    SetZoneTheme(MapZoneTheme::Dark, false, false);
}

void MapZone::InitializeObjects() {
    _objectsProgressionMin = -1;
    _objectsProgressionMax = -1;
    for (const engine::Ref<MapObject>& object : _mapObjects) {
        if (!object) {
            continue;
        }
        object->Initialize(*this);
        const int step = object->ProgressionStepIndex();
        // A negative step means the object takes no part in the progression. Steps 4, 2 and −1
        // give a range of 2 to 4; with no valid step both ends stay −1, which counts as started
        // and passed from index 0 on.
        if (step < 0) {
            continue;
        }
        _objectsProgressionMax = std::max(_objectsProgressionMax, step);
        _objectsProgressionMin = _objectsProgressionMin < 0 ? step : std::min(_objectsProgressionMin, step);
    }
}

void MapZone::InitializeButton() {
    MapZoneButtonAnchor* anchor = _buttonAnchor.Get();
    if (anchor == nullptr || !_map) {
        return;
    }
    // The callback holds a handle, not `this`, so a click that arrives after the zone is gone does
    // nothing.
    engine::Ref<MapZone> self(*this);
    anchor->Initialize(_map->Camera(), _map->Canvas(), _map->Surface(), [self] {
        if (self) {
            self->OnButtonClicked();
        }
    });
    // Levels count from 1, so zone index 0 shows level 1.
    anchor->SetLevel(_zoneIndex + 1);
}

void MapZone::CollectShelves() {
    std::vector<GridShelf*> shelves;
    // Only shelves active at this moment are found, so the search has to run before the loop below
    // switches those of a closed room off.
    GetSceneObject().GetComponentsInChildren<GridShelf>(shelves, false);
    _shelves.clear();
    for (GridShelf* shelf : shelves) {
        _shelves.emplace_back(*shelf);
        shelf->GetSceneObject().SetActive(_isActive);
    }
}

void MapZone::OnLoadStuffAndBoxesFromSave() {
    MapZoneRemoveOldStuffStep* step = _removeOldStuffStep.Get();
    if (step != nullptr && _isActive && _storyProgressionValue > 0) {
        step->AlreadyFinished();
    }
}

void MapZone::HandleDestroyed() {
    _map = {};
}

// Changes the flag and the door only; `SetActive` also writes the record and turns the shelves on.
void MapZone::SetIsActive(bool active) {
    _isActive = active;
    if (engine::NavMeshObstacle* door = _door.Get()) {
        door->GetSceneObject().SetActive(!active);
    }
}

int MapZone::ProgressionStepIndex() const {
    return _data != nullptr ? _data->ProgressionStepIndex : 0;
}

void MapZone::SetActive() {
    if (_data != nullptr) {
        _data->GetZoneData(_id, true)->IsActive = true;
    }
    SetIsActive(true);
    for (const engine::Ref<GridShelf>& shelf : _shelves) {
        if (shelf) {
            shelf->GetSceneObject().SetActive(true);
        }
    }
}

bool MapZone::IncreaseStoryProgressionValue() {
    // The value may go one past the last index, which is what marks the story as passed. With
    // three steps the maximum is 2: calls raise the value to 1, 2 and 3, and the fourth returns
    // false.
    if (_storyProgressionValue > _storyProgressionMax) {
        return false;
    }
    ++_storyProgressionValue;
    if (_data != nullptr) {
        _data->GetZoneData(_id, true)->StoryProgressionValue = _storyProgressionValue;
    }
    return true;
}

void MapZone::SetZoneTheme(MapZoneTheme theme, bool animate) {
    (void)animate;
    SetZoneTheme(theme, false, false);
}

void MapZone::SetZoneTheme(MapZoneTheme theme, bool animate, bool force) {
    (void)animate;
    const bool visible = theme != MapZoneTheme::Dark || !_allowDarkTheme;
    // Done before the early return below, so the belongings are set correctly even when the theme
    // does not change.
    if (MapZoneRemoveOldStuffStep* step = _removeOldStuffStep.Get()) {
        step->SetTrashAndBoxesVisibile(visible);
    }
    // `force` skips only the check for an unchanged theme. A room that does not allow the dark
    // theme refuses it even when forced.
    if ((theme == MapZoneTheme::Dark && !_allowDarkTheme) || (!force && theme == _zoneTheme)) {
        return;
    }
    _zoneTheme = theme;
    ShowShade(theme == MapZoneTheme::Dark);
    ApplyThemeMaterials();
}

void MapZone::_SetLightTheme() {
    SetZoneTheme(MapZoneTheme::Light, false, true);
}

void MapZone::_SetDarkTheme() {
    SetZoneTheme(MapZoneTheme::Dark, false, true);
}

void MapZone::ShowShade(bool shown) {
    engine::SceneObject* shade = _shade.Get();
    if (shade == nullptr) {
        return;
    }
    // A shade with its own component decides how to appear and vanish; a plain object is just
    // switched on or off.
    if (MapZoneShade* bound = shade->GetComponent<MapZoneShade>()) {
        shown ? bound->Show() : bound->Hide();
    } else {
        shade->SetActive(shown);
    }
}

namespace {

// Space reserved up front, not a limit; the list grows past it if needed.
constexpr std::size_t ThemeRenderersCapacity = 64;

// The materials a renderer draws its sub-meshes with: its own, or those its mesh's slots name.
std::vector<std::shared_ptr<engine::Material>> AuthoredMaterials(const engine::Renderer& renderer) {
    if (!renderer.SharedMaterials().empty()) {
        return renderer.SharedMaterials();
    }
    std::vector<std::shared_ptr<engine::Material>> materials;
    if (const engine::Mesh* mesh = renderer.DrawnMesh()) {
        for (const engine::SubMesh& subMesh : mesh->SubMeshes()) {
            materials.push_back(engine::Material::Load(subMesh.material));
        }
    }
    return materials;
}

} // namespace

const std::vector<MapZone::ThemeRenderer>& MapZone::GetThemeRenderers() {
    if (_themeRenderersCollected) {
        return _themeRenderersCache;
    }
    // Set even if nothing is found, so the scene is searched once. The search has to happen before
    // the first material swap, or themed materials would be stored as the authored ones;
    // `ApplyThemeMaterials` ensures this by asking for the list before it sets anything.
    _themeRenderersCollected = true;
    _themeRenderersCache.reserve(ThemeRenderersCapacity);
    std::vector<engine::Renderer*> renderers;
    for (const engine::Ref<MapObject>& object : _mapObjects) {
        if (MapObjectSkin* skin = object ? object->DefaultSkin() : nullptr) {
            // Inactive renderers are included, so objects shown later already carry the theme.
            skin->GetRenderers(renderers, true);
        }
    }
    for (const engine::Ref<engine::SceneObject>& environment : _environment) {
        if (environment) {
            environment->GetComponentsInChildren<engine::Renderer>(renderers, true);
        }
    }
    for (engine::Renderer* renderer : renderers) {
        _themeRenderersCache.emplace_back(engine::Ref<engine::Renderer>(*renderer), AuthoredMaterials(*renderer));
    }
    return _themeRenderersCache;
}

void MapZone::ApplyThemeMaterials() {
    if (_materialsCache == nullptr) {
        return;
    }
    for (const auto& [renderer, materials] : GetThemeRenderers()) {
        if (renderer && !materials.empty()) {
            // Themed materials are always derived from the authored ones, never from those now on
            // the renderer, so repeated switches do not build on each other.
            renderer->SetSharedMaterials(_materialsCache->GetMaterials(materials, _zoneTheme));
        }
    }
}

MapObject* MapZone::GetNextAvailableObject() const {
    const int current = ProgressionStepIndex();
    MapObject* best = nullptr;
    int bestStep = -1;
    for (const engine::Ref<MapObject>& object : _mapObjects) {
        if (!object) {
            continue;
        }
        const int step = object->ProgressionStepIndex();
        // Only a strictly lower step is passed over, so a later object with an equal step replaces
        // the earlier one. With the index at 4 and unbought steps 1, 3, 3 and 5, the second 3 is
        // returned.
        if (step < bestStep || step < 0 || step > current || object->HasPurchasedSkins()) {
            continue;
        }
        best = object.Get();
        bestStep = step;
    }
    return best;
}

int MapZone::GetAvailableObjectsCount(bool forCurrentProgressionValue) const {
    const int current = ProgressionStepIndex();
    return static_cast<int>(std::count_if(_mapObjects.begin(), _mapObjects.end(), [&](const auto& object) {
        if (!object || object->HasPurchasedSkins()) {
            return false;
        }
        const int step = object->ProgressionStepIndex();
        // With the index at 2 and unbought steps 1, 2, 2 and 4, the exact count is 2 and the
        // open-ended one is 3. The unbought step 1 is in neither.
        return forCurrentProgressionValue ? step == current : step >= current;
    }));
}

// Counts objects, not skins: one with several bought skins adds 1.
int MapZone::GetPurchasedObjectsCount() const {
    return static_cast<int>(std::count_if(_mapObjects.begin(), _mapObjects.end(),
                                          [](const auto& object) { return object && object->HasPurchasedSkins(); }));
}

void MapZone::ShowZoneButton(bool animate) {
    if (MapZoneButtonAnchor* anchor = _buttonAnchor.Get()) {
        anchor->Show(animate);
    }
}

void MapZone::HideZoneButton(bool animate) {
    if (MapZoneButtonAnchor* anchor = _buttonAnchor.Get()) {
        anchor->Hide(animate);
    }
}

void MapZone::DisableZoneButton() {
    if (MapZoneButtonAnchor* anchor = _buttonAnchor.Get()) {
        anchor->SetInteractable(false);
    }
}

// Ignores progression and whether the room is open, unlike `ShowObjectButtons`.
void MapZone::ShowAllObjectButtons(bool animate) {
    for (const engine::Ref<MapObject>& object : _mapObjects) {
        if (object) {
            object->ShowSkinsButton(animate, false);
        }
    }
}

void MapZone::HideAllObjectButtons(bool animate) {
    for (const engine::Ref<MapObject>& object : _mapObjects) {
        if (object) {
            object->HideSkinsButton(animate);
        }
    }
}

void MapZone::ShowObjectButtons(MapObjectButtonsMode mode, bool animate) {
    if (!_isActive) {
        return;
    }
    const int current = ProgressionStepIndex();
    for (const engine::Ref<MapObject>& object : _mapObjects) {
        if (!object) {
            continue;
        }
        const int step = object->ProgressionStepIndex();
        // Modifying also includes objects already bought, so their skins can be changed. With the
        // index at 3 it shows steps 0 to 3, while Normal shows only unbought objects of step 3.
        const bool reached = mode == MapObjectButtonsMode::Modifying && step >= 0 && step <= current;
        const bool toBuy = step == current && !object->HasPurchasedSkins();
        if (reached || toBuy) {
            object->ShowSkinsButton(animate, mode == MapObjectButtonsMode::Normal);
        } else {
            object->HideSkinsButton(animate);
        }
    }
}

void MapZone::OnButtonClicked() {
    ButtonClicked.Raise(*this);
}

} // namespace stowly::home
