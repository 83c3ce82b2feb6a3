#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/records/LevelCategory.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace stowly {
class NavigationController;
}

namespace stowly::city {

class CarsController;
class CityData;
class CitySettings;
class MapCharactersController;
class MapObject;
class MapPoints;
class MapScrollArea;

/// The 3D town of the city screen seen through its own camera: its buildings in a fixed order (to which every
/// "first building" refers), their order pins on the screen's surface, the camera's scroll area, the traffic and
/// the passers-by. Lives with the city screen's scene. Main thread only.
class CityMap final : public engine::Component {
public:
    /// Surface units below which two buildings' pins crowd each other.
    static constexpr float ObjectsIntersectionDistance = 300.0f;
    /// Extra delay of each next pin's idle pulse when pins show together, in seconds.
    static constexpr float PinPulseStagger = 0.05f;

    /// "_camera", "_scroll", "_mapPoints", "_carsController", "_charactersController", "_mapObjects".
    static void Describe(engine::TypeBuilder<CityMap>& type);

    /// Keeps the records, canvas and surface; initialises the buildings and relays their clicks; marks buildings
    /// whose pins project closer than 300 as intersecting; initialises the traffic and the passers-by. `settings`
    /// and `data` outlive the map (they live in the game's records).
    void Initialize(const CitySettings& settings, CityData& data, engine::Canvas* canvas,
                    engine::RectTransform* surface, NavigationController* navigationController);

    /// The first building with that id, or null.
    MapObject* GetMapObject(std::string_view id) const;
    /// A building drawn uniformly among those that accept `category`, are not bypassed and carry no order; null
    /// when there is none.
    MapObject* GetFreeMapObject(LevelCategory category) const;
    /// The buildings that accept `category`, in building order.
    std::vector<MapObject*> GetMapObjects(LevelCategory category) const;
    /// The buildings with an order, in building order.
    std::vector<MapObject*> GetMapObjectsWithOrder() const;
    const std::vector<engine::Ref<MapObject>>& MapObjects() const { return _mapObjects; }

    /// Shows the pins of the buildings with orders, each next one's pulse 0.05 s later.
    void ShowAvailableButtons(bool animate);
    /// Shows the pins of all buildings with the same stagger (a building without an order shows none).
    void ShowAllButtons(bool animate);
    void HideAllButtons(bool animate);
    /// Every building's `ResetState`.
    void ResetMapObjects();
    /// Keeps only buildings with a non-blank, unique id, logging an error for each other one.
    void ValidateMapObjectIds();

    void SnapTo(const engine::Vector3& position, bool animate, float delay);
    /// Ignored when `target` is null.
    void SnapTo(const engine::Transform* target, bool animate, float delay);
    /// To the building's pin anchor when it has one, else to the building.
    void SnapTo(const MapObject& mapObject, bool animate, float delay);
    void ZoomTo(float value, bool animate);
    void Follow(engine::Transform* target, float duration = 0.5f);
    void CancelFollowing();

    engine::Camera* Camera() const { return _camera.Get(); }
    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::RectTransform* Surface() const { return _surface.Get(); }
    CityData* Data() const { return _data; }
    const CitySettings* Settings() const { return _settings; }
    MapPoints* Points() const { return _mapPoints.Get(); }
    CarsController* Cars() const { return _carsController.Get(); }
    MapCharactersController* Characters() const { return _charactersController.Get(); }
    MapScrollArea* Scroll() const { return _scroll.Get(); }
    /// The scroll area's interactable flag; false without one.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// The scroll area's present zoom; 1 without one.
    float Zoom() const;

    /// Raised with the building whose pin was clicked.
    engine::Event<MapObject&> MapObjectButtonClicked;

private:
    void MarkIntersections();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<MapScrollArea> _scroll;
    engine::Ref<MapPoints> _mapPoints;
    engine::Ref<CarsController> _carsController;
    engine::Ref<MapCharactersController> _charactersController;
    std::vector<engine::Ref<MapObject>> _mapObjects;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _surface;
    CityData* _data = nullptr;
    const CitySettings* _settings = nullptr;
};

} // namespace stowly::city
