#pragma once

#include <memory>

#include "engine/assets/AssetRef.h"
#include "game/maps/city/MapButtonAnchorBase.h"
#include "game/maps/city/MapObjectButton.h"

namespace stowly::city {

class Order;

/// A building's pin anchor: an order's pin, plain or VIP, with the customer's face, name and the room's stars.
class MapObjectButtonAnchor final : public MapButtonAnchorBase<MapObjectButton> {
public:
    /// The base's fields, "_defaultButtonTemplete" and "_vipButtonTemplete" (template paths).
    static void Describe(engine::TypeBuilder<MapObjectButtonAnchor>& type);

    /// Keeps the order and chooses the template by its VIP flag; a button already made keeps its template.
    void SetOrder(std::shared_ptr<Order> order);
    const std::shared_ptr<Order>& GetOrder() const { return _order; }

protected:
    std::shared_ptr<const engine::Template> ButtonTemplate() const override;
    /// The base's button, then the customer's face and name and the room's stars.
    void CreateButton() override;

private:
    engine::AssetRef<engine::Template> _defaultButtonTemplete;
    engine::AssetRef<engine::Template> _vipButtonTemplete;
    const engine::AssetRef<engine::Template>* _buttonTemplate = nullptr;
    std::shared_ptr<Order> _order;
};

} // namespace stowly::city
