#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/maps/home/MapMaterialsCache.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace stowly {
class Box;
class CustomerController;
class NavigationController;
class Stuff;
class UserInputController;
} // namespace stowly

namespace stowly::home {

class HomeData;
class HomeSettings;
class MapCharactersController;
class MapObject;
class MapObjectButtonAnchor;
class MapPoints;
class MapScrollArea;
class MapZone;

/// Which object pins the house shows: only those ready to unlock or buy, or every one the progression has reached
/// (to change skins).
enum class MapObjectButtonsMode : int { Normal = 0, Modifying = 1 };

/// The player's house seen through its own camera: its zones (rooms) with their purchasable objects, the boxes and
/// loose items the player empties and places as in a room, the player character and the camera's scroll area. The
/// home screen builds it with the player's home record and the home's settings, listens to its pins and tells the
/// story through action scripts; the map answers zone, object and progression questions and moves the camera. Lives
/// with the home screen's scene. Main thread only.
class HomeMap final : public engine::Component {
public:
    /// The zoom the action scripts use to focus on one object.
    static constexpr float ItemZoom = 1.3f;
    /// How far a tap on the player character is looked for, in world units.
    static constexpr float CharacterRayDistance = 100.0f;
    static constexpr const char* CharacterTag = "Character";
    static constexpr const char* SnapInterstitialPlacement = "ad_interstitial_stuff_snap_meta";

    /// "_id", "_camera", "_scroll", "_mapPoints", "_charactersController", "_texturesPairs", "_mapZones",
    /// "_gameplayUserInput".
    static void Describe(engine::TypeBuilder<HomeMap>& type);

    /// Builds the house: keeps the records (which outlive the map: they live in the game's records), initialises
    /// the zones the settings list in their order (a listed zone missing from the scene is warned about and
    /// skipped; unlisted scene zones stay dark and out of every list), places the player, restores the boxes and
    /// items from `data`'s level content and connects them to it. Called once by the home screen after its scene
    /// loaded.
    void Initialize(engine::Canvas* canvas, engine::RectTransform* surface, NavigationController* navigationController,
                    HomeData& data, const HomeSettings& settings);

    const std::string& Id() const { return _id; }
    engine::Camera* Camera() const { return _camera.Get(); }
    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::RectTransform* Surface() const { return _surface.Get(); }
    MapPoints* Points() const { return _mapPoints.Get(); }
    MapCharactersController* Characters() const { return _charactersController.Get(); }
    MapScrollArea* Scroll() const { return _scroll.Get(); }
    /// The live zones in settings order (after `Initialize`).
    const std::vector<engine::Ref<MapZone>>& MapZones() const { return _mapZones; }
    /// The live zones that take part in the progression, in progression order.
    const std::vector<engine::Ref<MapZone>>& ProgressionMapZones() const { return _progressionZones; }
    /// Null before `Initialize`.
    HomeData* Data() const { return _data; }
    const HomeSettings* Settings() const { return _settings; }
    /// The light and dark materials of the house, made by `Initialize` from the texture pairs; null before.
    MapMaterialsCache* MaterialsCache() const { return _materialsCache.get(); }
    void SetMaterialsCache(std::shared_ptr<MapMaterialsCache> cache) { _materialsCache = std::move(cache); }
    int ExperiencePoints() const;
    /// The scroll area's present zoom; 1 without one.
    float Zoom() const;

    /// Whether the map scrolls and lets items be dragged and boxes tapped.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// Cleared by the home screen and the action scripts; nothing in the map reads it.
    bool AllowSnapToNextAvailableObject = true;

    /// The first live zone of that id, or null.
    MapZone* GetZoneByID(const std::string& id) const;
    /// The last progression zone; throws `std::out_of_range` when there is none.
    MapZone* GetLastZoneInProgression() const;
    /// The last progression zone that is active, or null.
    MapZone* GetLastActiveZoneInProgression() const;
    /// The progression zone after the last active one (the first when none is active; throws `std::out_of_range`
    /// when there are none); null after the last.
    MapZone* GetNextZoneInProgression() const;
    /// The progression zone after `zone`: the first for null; null for an extra zone, the last one, or no zones.
    MapZone* GetNextZoneInProgression(const MapZone* zone) const;
    /// The first object of that id over the live zones, or null.
    MapObject* GetObject(const std::string& id) const;
    /// The object to buy next: in the last active progression zone only, or over every active live zone from the
    /// last one back; null when there is none.
    MapObject* GetNextAvailableObject(bool inLastActiveZoneOnly) const;

    /// Adds to the record's points (no clamp, no save).
    void IncreaseExperiencePoints(int value);
    /// Advances the record's progression index; false (and unchanged) once it has reached the step count.
    bool IncreaseProgressionStep();

    void SnapTo(const engine::Vector3& position, bool animate, float delay);
    /// The overloads do nothing for null.
    void SnapTo(const engine::Transform* target, bool animate, float delay);
    void SnapTo(const MapObject* mapObject, bool animate, float delay);
    void SnapTo(const MapObjectButtonAnchor* anchor, bool animate, float delay);
    /// To the character's position plus the characters controller's snapping offset.
    void SnapTo(const CustomerController* character, bool animate, float delay);
    /// To the pin (or else the object) of the next available object in the last active zone; nothing without one.
    void SnapToNextAvailableObject(bool animate, float delay);
    void ZoomTo(float value, bool animate);
    /// Follows the character (with the snapping offset), catching up over 0.5 s.
    void Follow(const CustomerController* character);
    void CancelFollowing();

    MapObjectButtonsMode ObjectButtonsMode() const { return _objectButtonsMode; }
    /// A change shows the pins of the new mode, animated.
    void SetObjectButtonsMode(MapObjectButtonsMode mode);
    /// Active zones show their object pins for `mode` and hide their zone pin; closed ones show their zone pin in
    /// Normal mode only and hide their object pins.
    void ShowAvailableButtons(MapObjectButtonsMode mode, bool animate);
    void ShowAvailableButtons(bool animate);
    void ShowAllButtons(bool animate);
    void HideAllButtons(bool animate);

    /// Every box that is not empty and whose object is inactive appears, animated, after 0.1 s.
    void ShowBoxesIfNeeded();
    /// The first box that is not empty and is a home screen box, or null.
    Box* GetBoxToFocusOn() const;
    /// Makes room for a newly placed or changed object: items standing in its colliders' bounds, or not visible,
    /// go back to their boxes, its furniture occupies its cells, and boxes that took items back appear.
    void OnObjectPurchased(MapObject& mapObject);

    /// Raised with the object whose pin was tapped.
    engine::Event<MapObject&> MapObjectButtonClicked;
    /// Raised with the zone whose pin was tapped.
    engine::Event<MapZone&> MapZoneButtonClicked;

protected:
    void HandleDestroyed() override;

private:
    void InitializeZones();
    /// Lists the live zones' objects in the objects library.
    void RegisterObjectsInLibrary() const;
    void RestoreBoxesAndItems();
    void ConnectSaveables();
    void SubscribeToItemSnaps();
    /// The map's pan follows no finger that carries an item, so the house stays put under a drag.
    void HoldTheMapForDrags(Stuff& stuff);
    void SetMapGestureEnabled(bool enabled);
    void PlaySnapInterstitialIfNeeded();
    void OnScrollClick(int clickCount, const engine::Vector2& screenPosition);
    void OnDoubleTap();

    std::string _id;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<MapScrollArea> _scroll;
    engine::Ref<MapPoints> _mapPoints;
    engine::Ref<MapCharactersController> _charactersController;
    std::vector<TexturesPair> _texturesPairs;
    std::vector<engine::Ref<MapZone>> _mapZones;
    engine::Ref<UserInputController> _gameplayUserInput;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _surface;
    MapObjectButtonsMode _objectButtonsMode = MapObjectButtonsMode::Normal;
    std::vector<engine::Ref<MapZone>> _progressionZones;
    HomeData* _data = nullptr;
    const HomeSettings* _settings = nullptr;
    std::shared_ptr<MapMaterialsCache> _materialsCache;
    std::vector<engine::Ref<Box>> _boxes;
    int _snapsCounter = 0;
};

} // namespace stowly::home
