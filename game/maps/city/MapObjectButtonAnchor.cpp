/*
 * Chooses the pin template from an order and fills the finished pin from that same order. The
 * order has to be set before the pin is made: CreateButton passes on customer and stars once, and
 * a later SetOrder changes neither an existing pin's template nor its contents.
 */
#include "game/maps/city/MapObjectButtonAnchor.h"

#include "engine/core/types/TypeBuilder.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/maps/city/Order.h"
#include "game/records/LevelSettings.h"

namespace stowly::city {

namespace {

/// Texels of the face on a pin: sharp on the tallest screens.
constexpr int PinIconPixels = 128;

} // namespace

void MapObjectButtonAnchor::Describe(engine::TypeBuilder<MapObjectButtonAnchor>& type) {
    type.Base<MapButtonAnchorBase<MapObjectButton>>();
    type.Field("_defaultButtonTemplete", &MapObjectButtonAnchor::_defaultButtonTemplete);
    type.Field("_vipButtonTemplete", &MapObjectButtonAnchor::_vipButtonTemplete);
}

void MapObjectButtonAnchor::SetOrder(std::shared_ptr<Order> order) {
    // The flag is read before `order` is moved from; in the other order the test would see a null
    // pointer and pick the default template.
    _buttonTemplate = order != nullptr && order->IsVip() ? &_vipButtonTemplete : &_defaultButtonTemplete;
    _order = std::move(order);
}

std::shared_ptr<const engine::Template> MapObjectButtonAnchor::ButtonTemplate() const {
    // Before the first SetOrder no choice is stored, so the default template serves.
    return _buttonTemplate != nullptr ? _buttonTemplate->Load() : _defaultButtonTemplete.Load();
}

void MapObjectButtonAnchor::CreateButton() {
    MapButtonAnchorBase<MapObjectButton>::CreateButton();
    MapObjectButton* button = Button();
    if (button == nullptr || _order == nullptr) {
        return;
    }
    if (const PredefinedCustomerController* customer = _order->Customer()) {
        button->SetCustomerIcon(customer->LoadIcon(PinIconPixels));
        button->SetCustomerName(customer->Name());
    }
    if (_order->Level() != nullptr) {
        button->ShowStars(_order->Level()->Size());
    }
}

} // namespace stowly::city
