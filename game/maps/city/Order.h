#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace stowly {
class LevelSettings;
class PredefinedCustomerController;
} // namespace stowly

namespace stowly::city {

/// One customer's order: a room of the level catalogue, the customer who ordered it and, once placed, the building
/// that carries its pin. Lives for one city visit; its saved form is `OrderData`.
class Order {
public:
    Order(std::shared_ptr<LevelSettings> level, std::string customerId);

    const std::shared_ptr<LevelSettings>& Level() const { return _level; }
    const std::string& CustomerId() const { return _customerId; }
    /// The building that carries the pin; none until the order is placed.
    const std::optional<std::string>& MapObjectId() const { return _mapObjectId; }
    void SetMapObjectId(std::optional<std::string> id) { _mapObjectId = std::move(id); }
    /// The level's VIP flag.
    bool IsVip() const;
    /// The ordering customer's model in the characters library, resolved on first read and kept while it exists; an
    /// unknown id resolves to the library's first named customer. Null only when the library has none.
    PredefinedCustomerController* Customer() const;

private:
    std::shared_ptr<LevelSettings> _level;
    std::string _customerId;
    std::optional<std::string> _mapObjectId;
    mutable engine::Ref<PredefinedCustomerController> _customer;
};

} // namespace stowly::city
