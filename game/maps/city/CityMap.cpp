/*
 * Joins the city's buildings, traffic, passers-by and scroll area behind one component. Initialize
 * prepares the buildings, then links those whose pins crowd each other, and GetFreeMapObject later
 * relies on these links through the bypassed flag. Building queries walk `_mapObjects` in stored
 * order and skip emptied references. The camera calls are passed to the scroll area and do nothing
 * without one.
 */
#include "game/maps/city/CityMap.h"

#include <set>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/maps/city/CarsController.h"
#include "game/maps/city/MapCharactersController.h"
#include "game/maps/city/MapObject.h"
#include "game/maps/city/MapObjectButtonAnchor.h"
#include "game/maps/city/MapPoints.h"
#include "game/maps/city/MapScrollArea.h"
#include "game/records/city/CityData.h"
#include "game/records/city/CitySettings.h"

namespace stowly::city {

void CityMap::Describe(engine::TypeBuilder<CityMap>& type) {
    type.Field("_camera", &CityMap::_camera);
    type.Field("_scroll", &CityMap::_scroll);
    type.Field("_mapPoints", &CityMap::_mapPoints);
    type.Field("_carsController", &CityMap::_carsController);
    type.Field("_charactersController", &CityMap::_charactersController);
    type.Field("_mapObjects", &CityMap::_mapObjects);
}

void CityMap::Initialize(const CitySettings& settings, CityData& data, engine::Canvas* canvas,
                         engine::RectTransform* surface, NavigationController* navigationController) {
    _data = &data;
    _settings = &settings;
    _canvas = engine::Ref<engine::Canvas>(canvas);
    _surface = engine::Ref<engine::RectTransform>(surface);
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (MapObject* building = ref.Get()) {
            building->Initialize(_camera.Get(), canvas, surface);
            // Dropping the earlier subscription lets Initialize run again without raising
            // MapObjectButtonClicked twice for one click.
            building->Click.UnsubscribeAll(*this);
            building->Click.Subscribe(*this, [this](MapObject& clicked) { MapObjectButtonClicked.Raise(clicked); });
        }
    }
    // Has to follow the loop above, since each building stores its projection in its own
    // Initialize. Before that the coordinates are all (0, 0), and every pair would count as
    // crowded.
    MarkIntersections();
    if (CarsController* cars = _carsController.Get()) {
        cars->Initialize();
    }
    // Nothing moves yet after these two calls: the lanes wait for CarsController::Play and the
    // passers for RunPassers.
    if (MapCharactersController* characters = _charactersController.Get()) {
        characters->Initialize(*this, navigationController);
    }
}

void CityMap::MarkIntersections() {
    for (std::size_t i = 0; i < _mapObjects.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a building with itself; four
        // buildings make six pairs.
        for (std::size_t j = i + 1; j < _mapObjects.size(); ++j) {
            MapObject* a = _mapObjects[i].Get();
            MapObject* b = _mapObjects[j].Get();
            if (a == nullptr || b == nullptr) {
                continue;
            }
            // The link is stored on both sides because MapObject::SetOrder looks only at its own
            // list. The comparison is strict: pins 299 units apart are linked, pins exactly 300
            // apart are not.
            if (engine::Vector2::Distance(a->ProjectionCoords(), b->ProjectionCoords()) < ObjectsIntersectionDistance) {
                a->AddIntersectingObject(*b);
                b->AddIntersectingObject(*a);
            }
        }
    }
}

MapObject* CityMap::GetMapObject(std::string_view id) const {
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (ref && ref->Id() == id) {
            return ref.Get();
        }
    }
    return nullptr;
}

MapObject* CityMap::GetFreeMapObject(LevelCategory category) const {
    std::vector<MapObject*> free;
    for (MapObject* building : GetMapObjects(category)) {
        // The first flag is set by a neighbour's SetOrder, the second test sees the building's own
        // order. Together they keep a random draw away from taken buildings and from those whose
        // pins would crowd a taken one.
        if (!building->Bypassed() && !building->HasOrder()) {
            free.push_back(building);
        }
    }
    if (free.empty()) {
        return nullptr;
    }
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

std::vector<MapObject*> CityMap::GetMapObjects(LevelCategory category) const {
    std::vector<MapObject*> found;
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (ref && ref->IsMatchedLevelCategory(category)) {
            found.push_back(ref.Get());
        }
    }
    return found;
}

std::vector<MapObject*> CityMap::GetMapObjectsWithOrder() const {
    std::vector<MapObject*> found;
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (ref && ref->HasOrder()) {
            found.push_back(ref.Get());
        }
    }
    return found;
}

void CityMap::ShowAvailableButtons(bool animate) {
    float fxDelay = 0.0f;
    for (MapObject* building : GetMapObjectsWithOrder()) {
        building->ShowPinButton(animate, fxDelay);
        // The delay grows only with pins that are shown: if buildings 0, 3 and 4 have orders, they
        // get 0, 0.05 and 0.10 s.
        fxDelay += PinPulseStagger;
    }
}

void CityMap::ShowAllButtons(bool animate) {
    float fxDelay = 0.0f;
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (ref && ref->HasOrder()) {
            ref->ShowPinButton(animate, fxDelay);
        }
        // Here the delay grows for every slot, with or without a pin, so it depends on the place
        // in the list: buildings 0, 3 and 4 get 0, 0.15 and 0.20 s.
        fxDelay += PinPulseStagger;
    }
}

void CityMap::HideAllButtons(bool animate) {
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (ref) {
            ref->HidePinButton(animate);
        }
    }
}

void CityMap::ResetMapObjects() {
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (ref) {
            ref->ResetState();
        }
    }
}

// Rebuilds the list in its old order. Emptied references are dropped without a log entry. Ids are
// compared exactly, without trimming, so "a" and " a" count as different.
void CityMap::ValidateMapObjectIds() {
    std::set<std::string> seen;
    std::vector<engine::Ref<MapObject>> valid;
    for (const engine::Ref<MapObject>& ref : _mapObjects) {
        if (!ref) {
            continue;
        }
        const std::string& id = ref->Id();
        const std::string& name = ref->GetSceneObject().Name();
        // An empty id gives npos as well, so it is rejected together with ids made of blanks.
        // Among duplicates the first building in the list keeps its place.
        if (id.find_first_not_of(" \t\r\n") == std::string::npos) {
            engine::Log::Error("MapObject '{}' has no valid id.", name);
        } else if (!seen.insert(id).second) {
            engine::Log::Error("MapObject '{}' has non-unique id.", name);
        } else {
            valid.push_back(ref);
        }
    }
    // Dropped buildings are no longer reached by lookups or pin calls, but links that
    // MarkIntersections made earlier stay in the other buildings' lists.
    _mapObjects = std::move(valid);
}

void CityMap::SnapTo(const engine::Vector3& position, bool animate, float delay) {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->SnapTo(position, animate, delay);
    }
}

void CityMap::SnapTo(const engine::Transform* target, bool animate, float delay) {
    if (target != nullptr) {
        // The position is read once, at the call; a target that moves afterwards is not tracked,
        // for which Follow is meant.
        SnapTo(target->Position(), animate, delay);
    }
}

void CityMap::SnapTo(const MapObject& mapObject, bool animate, float delay) {
    const MapObjectButtonAnchor* anchor = mapObject.ButtonAnchor();
    SnapTo(anchor != nullptr ? anchor->GetTransform().Position() : mapObject.GetTransform().Position(), animate, delay);
}

void CityMap::ZoomTo(float value, bool animate) {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->ZoomTo(value, animate);
    }
}

void CityMap::Follow(engine::Transform* target, float duration) {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->Follow(target, duration);
    }
}

void CityMap::CancelFollowing() {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->CancelFollowing();
    }
}

bool CityMap::Interactable() const {
    return _scroll && _scroll->Interactable();
}

void CityMap::SetInteractable(bool interactable) {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->SetInteractable(interactable);
    }
}

float CityMap::Zoom() const {
    return _scroll ? _scroll->Zoom() : 1.0f;
}

} // namespace stowly::city
