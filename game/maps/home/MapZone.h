#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class NavMeshObstacle;
class Renderer;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine
namespace stowly {
class GridShelf;
}

namespace stowly::home {

class HomeData;
class HomeMap;
class MapObject;
class MapPoint;
class MapMaterialsCache;
class MapZoneButtonAnchor;
class MapZoneRemoveOldStuffStep;
class MapZoneSettings;
enum class MapObjectButtonsMode : int;

/// The look of a room: lit, or dark while it is closed (where the room allows it).
enum class MapZoneTheme : int { Light = 0, Dark = 1 };

/// A room of the house: its purchasable objects, shelves, door, dark shade and optional packing step. It answers
/// which object the player should buy next and which pins show, and keeps its opening and story progress in the
/// home record. A zone no settings list is dead: dark for good and out of every list. Main thread only.
class MapZone final : public engine::Component {
public:
    /// "_id", "_buttonAnchor", "_openZonePoint", "_allowDarkTheme" (true), "_door", "_shade", "_environment",
    /// "_mapObjects", "_removeOldStuffStep".
    static void Describe(engine::TypeBuilder<MapZone>& type);

    /// Reads the zone's record (without creating it), sets up its objects, pins, shelves and packing step, and
    /// takes the dark theme when closed and allowed. `zoneIndex` is −1 for an extra zone.
    void Initialize(HomeMap& map, int zoneIndex, const MapZoneSettings& settings);
    /// Sets up the objects of a zone no settings list and darkens it.
    void InitializeDeadZone(HomeMap& map);
    /// An open room whose story has gone past its first step has packed its old stuff already.
    void OnLoadStuffAndBoxesFromSave();
    bool IsInitialized() const { return static_cast<bool>(_map); }

    const std::string& Id() const { return _id; }
    HomeMap* Map() const { return _map.Get(); }
    MapPoint* OpenZonePoint() const { return _openZonePoint.Get(); }
    const std::vector<engine::Ref<MapObject>>& MapObjects() const { return _mapObjects; }
    MapZoneRemoveOldStuffStep* RemoveOldStuffStep() const { return _removeOldStuffStep.Get(); }
    engine::SceneObject* Shade() const { return _shade.Get(); }
    /// The obstacle that keeps walkers out while the room is closed; null when the room has none.
    engine::NavMeshObstacle* Door() const { return _door.Get(); }
    bool AllowDarkTheme() const { return _allowDarkTheme; }
    MapZoneTheme ZoneTheme() const { return _zoneTheme; }
    int ZoneIndex() const { return _zoneIndex; }

    bool IsActive() const { return _isActive; }
    /// The door blocks the way exactly while the room is closed.
    void SetIsActive(bool active);
    int StoryProgressionValue() const { return _storyProgressionValue; }
    void SetStoryProgressionValue(int value) { _storyProgressionValue = value; }
    /// The home's global progression index.
    int ProgressionStepIndex() const;
    bool IsStoryProgressionPassed() const { return _storyProgressionMax < _storyProgressionValue; }
    bool IsObjectsProgressionStarted() const { return ProgressionStepIndex() >= _objectsProgressionMin; }
    bool IsObjectsProgressionPassed() const { return _objectsProgressionMax < ProgressionStepIndex(); }
    bool IsCompletelyPassed() const { return IsStoryProgressionPassed() && IsObjectsProgressionPassed(); }

    /// Opens the room for good: recorded, door gone, shelves active. The theme is the open-zone action's.
    void SetActive();
    /// One story step done; false once every step is.
    bool IncreaseStoryProgressionValue();
    /// A dark room hides its old belongings; the shade follows the theme, and the room's renderers take the theme's
    /// materials from the map's cache. `animate` is not used.
    void SetZoneTheme(MapZoneTheme theme, bool animate);
    void SetZoneTheme(MapZoneTheme theme, bool animate, bool force);
    /// Force the theme, whatever the current one.
    void _SetLightTheme();
    void _SetDarkTheme();

    /// A renderer of the room with the materials it was authored with (one per sub-mesh).
    using ThemeRenderer = std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>;
    /// The renderers of every object's default look and of the environment, with their authored materials; gathered
    /// once, in scene order.
    const std::vector<ThemeRenderer>& GetThemeRenderers();

    /// The object to buy next: the highest step not above the current one among those not bought yet (the last
    /// in authored order among equals); null when none.
    MapObject* GetNextAvailableObject() const;
    /// Objects not bought whose step equals (`forCurrentProgressionValue`) or is at least the current step.
    int GetAvailableObjectsCount(bool forCurrentProgressionValue) const;
    int GetPurchasedObjectsCount() const;

    void ShowZoneButton(bool animate);
    void HideZoneButton(bool animate);
    void DisableZoneButton();
    void ShowAllObjectButtons(bool animate);
    void HideAllObjectButtons(bool animate);
    /// In an open room: Normal shows the current step's pins not bought yet (clamped to the screen), Modifying
    /// every pin already reached; the others are hidden. Nothing in a closed room.
    void ShowObjectButtons(MapObjectButtonsMode mode, bool animate);
    /// Raises `ButtonClicked`.
    void OnButtonClicked();

    engine::Event<MapZone&> ButtonClicked;

protected:
    void HandleDestroyed() override;

private:
    void InitializeObjects();
    void InitializeButton();
    void CollectShelves();
    void ApplyThemeMaterials();
    void ShowShade(bool shown);

    std::string _id;
    engine::Ref<MapZoneButtonAnchor> _buttonAnchor;
    engine::Ref<MapPoint> _openZonePoint;
    bool _allowDarkTheme = true;
    engine::Ref<engine::NavMeshObstacle> _door;
    engine::Ref<engine::SceneObject> _shade;
    std::vector<engine::Ref<engine::SceneObject>> _environment;
    std::vector<engine::Ref<MapObject>> _mapObjects;
    engine::Ref<MapZoneRemoveOldStuffStep> _removeOldStuffStep;
    std::vector<engine::Ref<GridShelf>> _shelves;
    HomeData* _data = nullptr;
    MapMaterialsCache* _materialsCache = nullptr;
    std::vector<ThemeRenderer> _themeRenderersCache;
    bool _themeRenderersCollected = false;
    engine::Ref<HomeMap> _map;
    bool _isActive = false;
    MapZoneTheme _zoneTheme = MapZoneTheme::Light;
    int _storyProgressionMax = -1;
    int _objectsProgressionMin = -1;
    int _objectsProgressionMax = -1;
    int _zoneIndex = -1;
    int _storyProgressionValue = 0;
};

} // namespace stowly::home
