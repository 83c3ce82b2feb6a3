/*
 * Keeps the optional list of saved orders: adding creates it on demand, and removing takes out one
 * order while the others keep their sequence.
 */
#include "game/records/city/CityData.h"

#include <algorithm>
#include <utility>

#include "engine/core/types/TypeBuilder.h"

namespace stowly::city {

void CityData::Describe(engine::TypeBuilder<CityData>& type) {
    type.Field("_orders", &CityData::_orders);
}

void CityData::AddOrder(OrderData order) {
    // Creating the list only here keeps "no list" distinct from "empty list"; the reserve lets the
    // first three orders go in without reallocation.
    if (!_orders) {
        _orders.emplace();
        _orders->reserve(InitialCapacity);
    }
    _orders->push_back(std::move(order));
}

void CityData::RemoveOrder(std::string_view levelId) {
    if (!_orders) {
        return;
    }
    const auto found = std::ranges::find_if(*_orders, [levelId](const OrderData& o) { return o.LevelId == levelId; });
    if (found != _orders->end()) {
        // Erasing the last order leaves an empty list, not a missing one: HasOrders() turns false
        // while Orders() still holds a value.
        _orders->erase(found);
    }
}

} // namespace stowly::city
