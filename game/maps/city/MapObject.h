#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/records/LevelCategory.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::city {

class MapObjectButtonAnchor;
class Order;

/// A building of the city that may carry the pin of an order for rooms of its categories. Buildings whose pins would
/// sit closer than `CityMap::ObjectsIntersectionDistance` are intersecting: once one has an order the others are
/// bypassed by random placement.
class MapObject final : public engine::Component {
public:
    /// "_id", "_buttonAnchor", "_levelCategories" (names or numbers).
    static void Describe(engine::TypeBuilder<MapObject>& type);

    /// Hands the anchor the camera, canvas and surface, relays its clicks and stores where the pin projects.
    void Initialize(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface);
    bool IsMatchedLevelCategory(LevelCategory category) const;
    void AddIntersectingObject(MapObject& other);
    /// With an anchor: hands it the order and shows it.
    void ShowPinButton(bool animate, float fxDelay);
    void HidePinButton(bool animate);
    /// Stores the order and marks every intersecting building bypassed.
    void SetOrder(std::shared_ptr<Order> order);
    /// No order, not bypassed.
    void ResetState();

    const std::string& Id() const { return _id; }
    const std::vector<LevelCategory>& LevelCategories() const { return _levelCategories; }
    MapObjectButtonAnchor* ButtonAnchor() const { return _buttonAnchor.Get(); }
    const std::shared_ptr<Order>& GetOrder() const { return _order; }
    bool HasOrder() const { return _order != nullptr; }
    bool Bypassed() const { return _bypassed; }
    /// The pin anchor's point on the surface when the map was initialised; (0, 0) when it didn't project.
    const engine::Vector2& ProjectionCoords() const { return _projectionCoords; }
    /// The intersecting buildings, in the order they were added.
    const std::vector<engine::Ref<MapObject>>& IntersectingObjects() const { return _intersectingObjects; }

    /// Raised with the building when its pin is clicked.
    engine::Event<MapObject&> Click;

private:
    std::string _id;
    engine::Ref<MapObjectButtonAnchor> _buttonAnchor;
    std::vector<LevelCategory> _levelCategories;
    std::vector<engine::Ref<MapObject>> _intersectingObjects;
    std::shared_ptr<Order> _order;
    bool _bypassed = false;
    engine::Vector2 _projectionCoords;
};

} // namespace stowly::city
