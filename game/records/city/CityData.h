#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/records/city/OrderData.h"

namespace stowly::city {

/// The city part of the save record: the orders offered at the last city visit, in the order they were built. The
/// list does not exist until the first order is added.
class CityData {
public:
    /// Stored as "_orders": an array, or null while there is no list.
    static void Describe(engine::TypeBuilder<CityData>& type);

    /// The list, or none.
    const std::optional<std::vector<OrderData>>& Orders() const { return _orders; }
    /// Whether a list exists and holds an order.
    bool HasOrders() const { return _orders.has_value() && !_orders->empty(); }
    /// Appends, creating the list when missing.
    void AddOrder(OrderData order);
    /// Removes the first order of that level; nothing when there is none.
    void RemoveOrder(std::string_view levelId);
    /// Drops the list.
    void ClearOrders() { _orders.reset(); }
    /// Drops the list.
    void Clear() { ClearOrders(); }

private:
    static constexpr std::size_t InitialCapacity = 3;

    std::optional<std::vector<OrderData>> _orders;
};

} // namespace stowly::city
