/*
 * Holds a building's order and connects it with its pin anchor and with neighbours whose pins
 * crowd its own. Initialize records the projection that CityMap compares to find those neighbours,
 * and SetOrder then marks them bypassed. Orders reach the anchor only through ShowPinButton.
 */
#include "game/maps/city/MapObject.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "game/maps/city/MapObjectButtonAnchor.h"
#include "game/maps/city/Order.h"

namespace stowly::city {

void MapObject::Describe(engine::TypeBuilder<MapObject>& type) {
    type.Field("_id", &MapObject::_id);
    type.Field("_buttonAnchor", &MapObject::_buttonAnchor);
    type.Field("_levelCategories", &MapObject::_levelCategories);
}

void MapObject::Initialize(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface) {
    MapObjectButtonAnchor* anchor = _buttonAnchor.Get();
    if (anchor == nullptr) {
        return;
    }
    anchor->Initialize(mapCamera, canvas, surface);
    anchor->Click.UnsubscribeAll(*this);
    anchor->Click.Subscribe(*this, [this] { Click.Raise(*this); });
    engine::Vector2 point;
    // Measured once here; if the point does not project, the earlier value stays.
    if (anchor->CalculatePosition(point)) {
        _projectionCoords = point;
    }
}

bool MapObject::IsMatchedLevelCategory(LevelCategory category) const {
    return std::find(_levelCategories.begin(), _levelCategories.end(), category) != _levelCategories.end();
}

void MapObject::AddIntersectingObject(MapObject& other) {
    // Skipping known neighbours keeps the list free of duplicates when the map is initialised
    // again.
    for (const engine::Ref<MapObject>& known : _intersectingObjects) {
        if (known.Get() == &other) {
            return;
        }
    }
    _intersectingObjects.emplace_back(other);
}

void MapObject::ShowPinButton(bool animate, float fxDelay) {
    if (MapObjectButtonAnchor* anchor = _buttonAnchor.Get()) {
        // SetOrder below only stores the order, so a pin already shown learns of a new one at this
        // call.
        anchor->SetOrder(_order);
        anchor->Show(animate, fxDelay);
    }
}

void MapObject::HidePinButton(bool animate) {
    if (MapObjectButtonAnchor* anchor = _buttonAnchor.Get()) {
        anchor->Hide(animate);
    }
}

void MapObject::SetOrder(std::shared_ptr<Order> order) {
    _order = std::move(order);
    for (const engine::Ref<MapObject>& other : _intersectingObjects) {
        if (other) {
            other->_bypassed = true;
        }
    }
}

// Neighbours bypassed by this building's order keep their flag until they are reset too, as
// CityMap::ResetMapObjects does. The links themselves stay.
void MapObject::ResetState() {
    _order.reset();
    _bypassed = false;
}

} // namespace stowly::city
