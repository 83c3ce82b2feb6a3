/*
 * Joins the zones, boxes and loose items of a house scene to the player's record, and hands camera
 * moves and pin display on to the scroll area and the zones. Initialize has to run first, because
 * the zone and box lists and the record pointers that later calls use are set there. From then on
 * control arrives through events: pin taps are raised again as the map's own, save requests write
 * into the record's level content, and item drags switch the map's gesture off and on. A missing
 * scroll area turns camera moves into no-ops.
 */
#include "game/maps/home/HomeMap.h"

#include <stdexcept>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/CustomerController.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/input/DragAndScaleGesture.h"
#include "game/input/UserInputController.h"
#include "game/items/Stuff.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/ISaveable.h"
#include "game/level/boxes/Box.h"
#include "game/level/furniture/Furniture.h"
#include "game/level/stages/StageHelpers.h"
#include "game/maps/home/MapCharactersController.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectsLibrary.h"
#include "game/maps/home/MapPoints.h"
#include "game/maps/home/MapScrollArea.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/MapZoneRemoveOldStuffStep.h"
#include "game/maps/home/buttons/MapObjectButtonAnchor.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"
#include "game/screens/hud/HomeScreenBox.h"

namespace stowly::home {

namespace {

constexpr float BoxAppearDelay = 0.1f;
constexpr float FollowSeconds = 0.5f;
constexpr float VisibilityTolerance = 0.25f;
constexpr int VisiblePointsNeeded = 1;
constexpr float HalfZoomRange = 0.5f;

// T may be an interface such as ISaveable, so one call gathers components of unrelated classes.
// The pointers are raw and serve only within the calling function; what the map keeps longer is
// stored as engine::Ref.
template <class T>
std::vector<T*> Below(const engine::Component& root, bool includeInactive) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, includeInactive);
    return found;
}

} // namespace

void HomeMap::Describe(engine::TypeBuilder<HomeMap>& type) {
    type.Field("_id", &HomeMap::_id);
    type.Field("_camera", &HomeMap::_camera);
    type.Field("_scroll", &HomeMap::_scroll);
    type.Field("_mapPoints", &HomeMap::_mapPoints);
    type.Field("_charactersController", &HomeMap::_charactersController);
    type.Field("_texturesPairs", &HomeMap::_texturesPairs);
    type.Field("_mapZones", &HomeMap::_mapZones);
    type.Field("_gameplayUserInput", &HomeMap::_gameplayUserInput);
}

void HomeMap::Initialize(engine::Canvas* canvas, engine::RectTransform* surface,
                         NavigationController* navigationController, HomeData& data, const HomeSettings& settings) {
    _canvas = engine::Ref<engine::Canvas>(canvas);
    _surface = engine::Ref<engine::RectTransform>(surface);
    _data = &data;
    _settings = &settings;
    // The cache is filled before zones, points and characters are handed the map, so
    // MaterialsCache() is already usable inside their Initialize.
    _materialsCache = std::make_shared<MapMaterialsCache>();
    for (const TexturesPair& pair : _texturesPairs) {
        _materialsCache->AddTextures(pair.LightTexture, pair.DarkTexture);
    }
    InitializeZones();
    if (MapPoints* points = _mapPoints.Get()) {
        points->Initialize(*this);
    }
    if (MapCharactersController* characters = _charactersController.Get()) {
        characters->Initialize(*this, navigationController);
    }
    // Runs after InitializeZones because it reports the finished load to the zones in _mapZones,
    // which by then holds just the live ones.
    RestoreBoxesAndItems();
    if (MapScrollArea* scroll = _scroll.Get(); scroll != nullptr && scroll->Gesture() != nullptr) {
        scroll->Gesture()->Click.Subscribe(*this, [this](const engine::PointerEventData& pointer) {
            OnScrollClick(pointer.clickCount, pointer.position);
        });
    }
    if (UserInputController* input = _gameplayUserInput.Get()) {
        input->DoubleTap.Subscribe(*this, [this](engine::Vector2) { OnDoubleTap(); });
    }
}

void HomeMap::InitializeZones() {
    // At this point _mapZones is still the list set in the scene, in scene order. The live list is
    // built beside it in settings order and takes its place at the end.
    const std::vector<engine::Ref<MapZone>> sceneZones = _mapZones;
    std::vector<engine::Ref<MapZone>> live;
    _progressionZones.clear();
    int progressionIndex = 0;
    for (const MapZoneSettings* zoneSettings : _settings->GetMapZoneSettingsInOrder()) {
        MapZone* zone = nullptr;
        for (const engine::Ref<MapZone>& candidate : sceneZones) {
            if (candidate && candidate->Id() == zoneSettings->Id()) {
                zone = candidate.Get();
                break;
            }
        }
        if (zone == nullptr) {
            engine::Log::Warning("The home map has no zone '{}'", zoneSettings->Id());
            continue;
        }
        // A missing zone has already been skipped, so it uses up no index. Settings of a plain, an
        // extra and another plain zone give 0, -1 and 1. The index thus equals the zone's position
        // in _progressionZones, which GetNextZoneInProgression relies on.
        const int index = zoneSettings->IsExtraZone() ? -1 : progressionIndex++;
        zone->Initialize(*this, index, *zoneSettings);
        zone->ButtonClicked.Subscribe(*this, [this](MapZone& clicked) { MapZoneButtonClicked.Raise(clicked); });
        for (const engine::Ref<MapObject>& object : zone->MapObjects()) {
            if (object) {
                object->ButtonClicked.Subscribe(*this,
                                                [this](MapObject& clicked) { MapObjectButtonClicked.Raise(clicked); });
            }
        }
        if (index >= 0) {
            _progressionZones.emplace_back(*zone);
        }
        live.emplace_back(*zone);
    }
    // Catches the scene zones that no settings entry claimed, including one that repeats an
    // earlier zone's id, since the search above stops at the first match.
    for (const engine::Ref<MapZone>& zone : sceneZones) {
        if (zone && !zone->IsInitialized()) {
            zone->InitializeDeadZone(*this);
        }
    }
    _mapZones = std::move(live);
    RegisterObjectsInLibrary();
}

void HomeMap::RegisterObjectsInLibrary() const {
    const std::shared_ptr<MapObjectsLibrary> library = MapObjectsLibrary::Instance();
    if (library == nullptr) {
        return;
    }
    std::vector<engine::Ref<MapObject>> objects;
    for (const engine::Ref<MapZone>& zone : _mapZones) {
        if (zone) {
            objects.insert(objects.end(), zone->MapObjects().begin(), zone->MapObjects().end());
        }
    }
    library->_SetMapObjects(std::move(objects));
}

// The order matters: boxes and furniture are set up first, then all ids are indexed, then the
// saved state is loaded, and only after that are the save events, zones and item events connected.
void HomeMap::RestoreBoxesAndItems() {
    _boxes.clear();
    for (Box* box : Below<Box>(*this, true)) {
        _boxes.emplace_back(*box);
        box->InitBox();
    }
    // Only furniture active in the scene occupies its shelves here; furniture that belongs to an
    // object bought later does so in OnObjectPurchased.
    for (Furniture* furniture : Below<Furniture>(*this, false)) {
        furniture->OccupyShelfs();
    }
    // The flag is static and so shared by all items. Any new way out of the code below must clear
    // it, or later placements would still count as loading.
    Stuff::LoadingFromSaveIsInProgress = true;
    // The index is completed before the first load because each saveable receives it whole and may
    // look up an object that comes later in the list.
    LevelObjectsIndex index;
    for (ILevelObjectID* object : Below<ILevelObjectID>(*this, true)) {
        object->InitID();
        const std::string& id = object->ID();
        const auto found = index.find(id);
        // Several components of one scene object may share its id, so only a match on a different
        // transform is reported. In both cases the later component replaces the earlier one in the
        // index.
        if (found != index.end() && &found->second->GetTransform() != &object->GetTransform()) {
            engine::Log::Error("Duplicate unique id '{}'", id);
        }
        index[id] = object;
    }
    const std::vector<ISaveable*> saveables = Below<ISaveable>(*this, true);
    for (ISaveable* saveable : saveables) {
        // A saveable without valid data is not loaded and keeps the state it has in the scene.
        if (saveable->SaveDataIsValid(_data->LevelContent, index)) {
            saveable->LoadFromSaveData(_data->LevelContent, index);
        }
    }
    Stuff::LoadingFromSaveIsInProgress = false;
    // Subscribing after the load keeps events raised by loading from writing into the level
    // content while it is still being read.
    for (ISaveable* saveable : saveables) {
        saveable->ShouldSave.Subscribe(*this, [this](ISaveable& raised) {
            // HandleDestroyed clears the record pointer, so a save request that arrives after it
            // is ignored.
            if (_data != nullptr) {
                raised.SaveToSaveData(_data->LevelContent);
            }
        });
        saveable->ShouldRemoveFromSave.Subscribe(*this, [this](ISaveable& raised) {
            if (_data != nullptr) {
                raised.RemoveFromSaveData(_data->LevelContent);
            }
        });
    }
    for (const engine::Ref<MapZone>& zone : _mapZones) {
        if (zone) {
            zone->OnLoadStuffAndBoxesFromSave();
        }
    }
    // Only the first live zone is asked. While its step object is active the boxes stay hidden,
    // and ShowBoxesIfNeeded later brings back those that are not empty.
    const MapZoneRemoveOldStuffStep* firstStep =
        !_mapZones.empty() && _mapZones.front() ? _mapZones.front()->RemoveOldStuffStep() : nullptr;
    if (firstStep != nullptr && firstStep->GetSceneObject().ActiveInHierarchy()) {
        for (const engine::Ref<Box>& box : _boxes) {
            if (box) {
                box->GetSceneObject().SetActive(false);
            }
        }
    }
    SubscribeToItemSnaps();
}

void HomeMap::SubscribeToItemSnaps() {
    for (Stuff* stuff : Below<Stuff>(*this, true)) {
        HoldTheMapForDrags(*stuff);
        // Items with a pack box still hold the map during a drag, but their snaps play no feedback
        // and do not count toward an interstitial.
        if (stuff->GetPackBox() != nullptr) {
            continue;
        }
        stuff->Snapped.Subscribe(*this, [this](Stuff&, bool) {
            PlaySnapInterstitialIfNeeded();
            if (const auto feedbacks = FeedbacksLibrary::Instance()) {
                if (const Feedback* snap = feedbacks->StuffSnaps()) {
                    snap->Play();
                }
            }
        });
    }
}

// The gesture goes off at the start of a drag and comes back on either outcome. A new way to end a
// drag must raise one of these two events as well, or the map can no longer be panned.
void HomeMap::HoldTheMapForDrags(Stuff& stuff) {
    stuff.DragStarted.Subscribe(*this, [this](Stuff&) { SetMapGestureEnabled(false); });
    stuff.Snapped.Subscribe(*this, [this](Stuff&, bool) { SetMapGestureEnabled(true); });
    stuff.FailedToSnap.Subscribe(*this, [this](Stuff&) { SetMapGestureEnabled(true); });
}

void HomeMap::SetMapGestureEnabled(bool enabled) {
    MapScrollArea* scroll = _scroll.Get();
    if (DragAndScaleGesture* gesture = scroll != nullptr ? scroll->Gesture() : nullptr) {
        gesture->SetEnabled(enabled);
    }
}

// With a minimum of 3, the first two snaps only count, and the third requests the interstitial and
// restarts the count at 0. Without settings the test ends before the increment, so such snaps are
// not counted.
void HomeMap::PlaySnapInterstitialIfNeeded() {
    const auto settings = GameSettings::Instance();
    if (settings == nullptr || ++_snapsCounter < settings->MinimumSnapsBeforeAds()) {
        return;
    }
    StageHelpers::ShowInterstitial(SnapInterstitialPlacement);
    _snapsCounter = 0;
}

// The record and settings are not owned by the map, so they are only let go. The null pointers
// turn later point, progression and save calls into no-ops.
void HomeMap::HandleDestroyed() {
    _data = nullptr;
    _settings = nullptr;
}

int HomeMap::ExperiencePoints() const {
    return _data != nullptr ? _data->ExperiencePoints : 0;
}

float HomeMap::Zoom() const {
    return _scroll ? _scroll->Zoom() : 1.0f;
}

bool HomeMap::Interactable() const {
    return _scroll && _scroll->Interactable();
}

// Scrolling and item input are switched together, but Interactable() reads the scroll area alone:
// without one it reports false even when the input is on.
void HomeMap::SetInteractable(bool interactable) {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->SetInteractable(interactable);
    }
    if (UserInputController* input = _gameplayUserInput.Get()) {
        input->SetEnabled(interactable);
    }
}

MapZone* HomeMap::GetZoneByID(const std::string& id) const {
    for (const engine::Ref<MapZone>& zone : _mapZones) {
        if (zone && zone->Id() == id) {
            return zone.Get();
        }
    }
    return nullptr;
}

MapZone* HomeMap::GetLastZoneInProgression() const {
    if (_progressionZones.empty()) {
        throw std::out_of_range("The home map has no progression zone");
    }
    return _progressionZones.back().Get();
}

// Searches from the end, so a closed zone between active ones does not matter: with zones 0 and 2
// active the result is zone 2.
MapZone* HomeMap::GetLastActiveZoneInProgression() const {
    for (auto it = _progressionZones.rbegin(); it != _progressionZones.rend(); ++it) {
        if (*it && (*it)->IsActive()) {
            return it->Get();
        }
    }
    return nullptr;
}

// Null means the progression is finished, while a map with no progression zones throws, so a
// caller can tell the two apart.
MapZone* HomeMap::GetNextZoneInProgression() const {
    const MapZone* last = GetLastActiveZoneInProgression();
    if (last == nullptr) {
        if (_progressionZones.empty()) {
            throw std::out_of_range("The home map has no progression zone");
        }
        return _progressionZones.front().Get();
    }
    return GetNextZoneInProgression(last);
}

MapZone* HomeMap::GetNextZoneInProgression(const MapZone* zone) const {
    if (_progressionZones.empty()) {
        return nullptr;
    }
    if (zone == nullptr) {
        return _progressionZones.front().Get();
    }
    const int index = zone->ZoneIndex();
    // An extra zone carries -1 and has no successor. With four zones, index 2 leads to zone 3, and
    // index 3 gives null because 3 + 1 reaches the size.
    if (index < 0 || index + 1 >= static_cast<int>(_progressionZones.size())) {
        return nullptr;
    }
    return _progressionZones[static_cast<std::size_t>(index + 1)].Get();
}

MapObject* HomeMap::GetObject(const std::string& id) const {
    for (const engine::Ref<MapZone>& zone : _mapZones) {
        if (!zone) {
            continue;
        }
        for (const engine::Ref<MapObject>& object : zone->MapObjects()) {
            if (object && object->Id() == id) {
                return object.Get();
            }
        }
    }
    return nullptr;
}

MapObject* HomeMap::GetNextAvailableObject(bool inLastActiveZoneOnly) const {
    if (inLastActiveZoneOnly) {
        const MapZone* zone = GetLastActiveZoneInProgression();
        return zone != nullptr ? zone->GetNextAvailableObject() : nullptr;
    }
    // Extra zones are in this list too, so this branch can return an object that the
    // progression-only branch never offers.
    for (auto it = _mapZones.rbegin(); it != _mapZones.rend(); ++it) {
        if (!*it || !(*it)->IsActive()) {
            continue;
        }
        if (MapObject* object = (*it)->GetNextAvailableObject()) {
            return object;
        }
    }
    return nullptr;
}

void HomeMap::IncreaseExperiencePoints(int value) {
    if (_data != nullptr) {
        _data->ExperiencePoints += value;
    }
}

// With five steps the index climbs from 0 to 5 and stays there. The final value equals the step
// count, so it means that all steps are done and must not be used to index Progression().
bool HomeMap::IncreaseProgressionStep() {
    if (_data == nullptr || _settings == nullptr ||
        _data->ProgressionStepIndex >= static_cast<int>(_settings->Progression().size())) {
        return false;
    }
    ++_data->ProgressionStepIndex;
    return true;
}

void HomeMap::SnapTo(const engine::Vector3& position, bool animate, float delay) {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->SnapTo(position, animate, delay);
    }
}

// The position is read now, even when a delay is given, so a target that moves during the delay is
// not tracked; Follow is the call for moving targets.
void HomeMap::SnapTo(const engine::Transform* target, bool animate, float delay) {
    if (target != nullptr) {
        SnapTo(target->Position(), animate, delay);
    }
}

void HomeMap::SnapTo(const MapObject* mapObject, bool animate, float delay) {
    if (mapObject != nullptr) {
        SnapTo(&mapObject->GetTransform(), animate, delay);
    }
}

void HomeMap::SnapTo(const MapObjectButtonAnchor* anchor, bool animate, float delay) {
    if (anchor != nullptr) {
        SnapTo(&anchor->GetTransform(), animate, delay);
    }
}

void HomeMap::SnapTo(const CustomerController* character, bool animate, float delay) {
    if (character == nullptr) {
        return;
    }
    const engine::Vector3 offset =
        _charactersController ? _charactersController->CustomerSnappingOffset() : engine::Vector3::Zero();
    SnapTo(character->GetTransform().Position() + offset, animate, delay);
}

void HomeMap::SnapToNextAvailableObject(bool animate, float delay) {
    const MapObject* next = GetNextAvailableObject(true);
    if (next == nullptr) {
        return;
    }
    // The pin can stand away from the object's own origin, so its anchor is preferred and the
    // object's position is the fallback.
    if (next->ButtonAnchor() != nullptr) {
        SnapTo(next->ButtonAnchor(), animate, delay);
    } else {
        SnapTo(next, animate, delay);
    }
}

void HomeMap::ZoomTo(float value, bool animate) {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->ZoomTo(value, animate);
    }
}

void HomeMap::Follow(const CustomerController* character) {
    MapScrollArea* scroll = _scroll.Get();
    if (scroll == nullptr || character == nullptr) {
        return;
    }
    const engine::Vector3 offset =
        _charactersController ? _charactersController->CustomerSnappingOffset() : engine::Vector3::Zero();
    // The live transform is passed, not a position, so the camera keeps up with the character,
    // while the offset stays as it was at this call.
    scroll->Follow(&character->GetTransform(), offset, FollowSeconds);
}

void HomeMap::CancelFollowing() {
    if (MapScrollArea* scroll = _scroll.Get()) {
        scroll->CancelFollowing();
    }
}

// Setting the present mode again does nothing, so a refresh after a zone or object has changed
// must go through ShowAvailableButtons.
void HomeMap::SetObjectButtonsMode(MapObjectButtonsMode mode) {
    if (mode == _objectButtonsMode) {
        return;
    }
    _objectButtonsMode = mode;
    ShowAvailableButtons(mode, true);
}

void HomeMap::ShowAvailableButtons(MapObjectButtonsMode mode, bool animate) {
    // The mode is stored, so the overload without a mode repeats the last one shown.
    _objectButtonsMode = mode;
    for (const engine::Ref<MapZone>& zone : _mapZones) {
        if (!zone) {
            continue;
        }
        if (zone->IsActive()) {
            zone->HideZoneButton(animate);
            zone->ShowObjectButtons(mode, animate);
            continue;
        }
        if (mode == MapObjectButtonsMode::Modifying) {
            zone->HideZoneButton(animate);
        } else {
            zone->ShowZoneButton(animate);
        }
        zone->HideAllObjectButtons(animate);
    }
}

void HomeMap::ShowAvailableButtons(bool animate) {
    ShowAvailableButtons(_objectButtonsMode, animate);
}

// Ignores both the mode and whether a zone is active. The stored mode stays as it was, so
// ShowAvailableButtons(animate) returns to the usual set.
void HomeMap::ShowAllButtons(bool animate) {
    for (const engine::Ref<MapZone>& zone : _mapZones) {
        if (zone) {
            zone->ShowZoneButton(animate);
            zone->ShowAllObjectButtons(animate);
        }
    }
}

void HomeMap::HideAllButtons(bool animate) {
    for (const engine::Ref<MapZone>& zone : _mapZones) {
        if (zone) {
            zone->HideZoneButton(animate);
            zone->HideAllObjectButtons(animate);
        }
    }
}

void HomeMap::ShowBoxesIfNeeded() {
    for (const engine::Ref<Box>& box : _boxes) {
        // Tests the box's own active flag, the one cleared when boxes are hidden after loading. A
        // box that is invisible only because of an inactive parent is left alone.
        if (box && !box->IsEmpty() && !box->GetSceneObject().ActiveSelf()) {
            box->ShowBoxWithAnimation(BoxAppearDelay, {});
        }
    }
}

Box* HomeMap::GetBoxToFocusOn() const {
    for (const engine::Ref<Box>& box : _boxes) {
        if (box && !box->IsEmpty() && dynamic_cast<HomeScreenBox*>(box.Get()) != nullptr) {
            return box.Get();
        }
    }
    return nullptr;
}

// Items are cleared out first, then the object's furniture takes its cells, and the boxes appear
// last, when the returned items are already inside them.
void HomeMap::OnObjectPurchased(MapObject& mapObject) {
    const engine::Vector3 forward = _camera ? _camera->GetTransform().Forward() : engine::Vector3::Forward();
    const engine::Bounds objectBounds = mapObject.GetCollidersBounds();
    const engine::Vector3 objectSize = objectBounds.Size();
    // A size of zero on all axes leaves nothing to overlap, so the bounds test is skipped and
    // visibility alone decides.
    const bool hasBounds = objectSize.x != 0.0f || objectSize.y != 0.0f || objectSize.z != 0.0f;
    for (Stuff* stuff : Below<Stuff>(*this, false)) {
        // Items that are not placed, such as those still in a box, take up no room and are passed
        // over.
        if (!stuff->IsSnapped()) {
            continue;
        }
        const engine::Bounds bounds = stuff->GetVisibleBounds();
        const engine::Vector3 size = bounds.Size();
        // The camera's forward is negated to give the direction from the item back toward the
        // viewer.
        const bool visible = PhysicsHelper::IsVisibleToUser(bounds.Center(), size.x, size.z, forward * -1.0f,
                                                            VisibilityTolerance, VisiblePointsNeeded);
        if ((hasBounds && bounds.Intersects(objectBounds)) || !visible) {
            // The box is read before RemoveFromLevel, so the return does not depend on the item
            // keeping that link once removed. An item without a box is just taken off the level.
            Box* box = stuff->GetBox();
            stuff->RemoveFromLevel();
            if (box != nullptr) {
                box->ReturnToBox(*stuff);
            }
        }
    }
    for (Furniture* furniture : Below<Furniture>(mapObject, true)) {
        // The search includes inactive children, so this test keeps furniture that is switched off
        // from occupying cells.
        if (furniture->GetSceneObject().ActiveInHierarchy()) {
            furniture->OccupyShelfs();
        }
    }
    ShowBoxesIfNeeded();
}

void HomeMap::OnScrollClick(int clickCount, const engine::Vector2& screenPosition) {
    MapScrollArea* scroll = _scroll.Get();
    // Only a click count of exactly 1 passes, so the second tap of a double tap, which zooms the
    // map, does not also move the player.
    if (scroll == nullptr || !scroll->Interactable() || clickCount != 1 || scroll->Camera() == nullptr) {
        return;
    }
    const engine::Ray ray = scroll->Camera()->ScreenPointToRay(screenPosition);
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray, CharacterRayDistance);
    // Only the single hit that the raycast returns is examined, so a tap whose hit is some other
    // collider does nothing.
    if (hit && hit->collider != nullptr && hit->collider->GetSceneObject().CompareTag(CharacterTag)) {
        if (MapCharactersController* characters = _charactersController.Get()) {
            characters->ForceToMovePlayer();
        }
    }
}

void HomeMap::OnDoubleTap() {
    MapScrollArea* scroll = _scroll.Get();
    // An empty or reversed zoom range leaves nothing to toggle, and the test also keeps the
    // division below from having a zero divisor.
    if (scroll == nullptr || scroll->MaxZoom() <= scroll->MinZoom()) {
        return;
    }
    const float t = (scroll->Zoom() - scroll->MinZoom()) / (scroll->MaxZoom() - scroll->MinZoom());
    // Goes to the farther end of the range. With limits 0.5 and 1.5, a zoom of 0.8 gives t = 0.3
    // and goes to 1.5, while 1.0 gives exactly 0.5, which is not below half, and goes to 0.5.
    scroll->ZoomTo(t < HalfZoomRange ? scroll->MaxZoom() : scroll->MinZoom(), true);
}

} // namespace stowly::home
