#pragma once

#include <optional>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::city {

/// The saved form of one customer's order: the ordered level, the customer and the building that carried its pin
/// (none when no building could take it).
struct OrderData {
    /// Stored as "LevelId", "CustomerId" and "MapObjectId" (null when absent).
    static void Describe(engine::TypeBuilder<OrderData>& type);

    std::string LevelId;
    std::string CustomerId;
    std::optional<std::string> MapObjectId;
};

} // namespace stowly::city
