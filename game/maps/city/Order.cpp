/*
 * Answers questions about an order by passing them on to its level and to the characters library.
 */
#include "game/maps/city/Order.h"

#include "game/characters/CharactersLibrary.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/records/LevelSettings.h"

namespace stowly::city {

Order::Order(std::shared_ptr<LevelSettings> level, std::string customerId)
    : _level(std::move(level)), _customerId(std::move(customerId)) {}

bool Order::IsVip() const {
    return _level != nullptr && _level->IsVip();
}

PredefinedCustomerController* Order::Customer() const {
    // The lookup repeats when the cached customer is gone or no library existed last time, so a
    // null result isn't final.
    if (!_customer) {
        if (const std::shared_ptr<CharactersLibrary> library = CharactersLibrary::Instance()) {
            _customer = engine::Ref<PredefinedCustomerController>(library->GetPredefinedCustomer(_customerId));
        }
    }
    return _customer.Get();
}

} // namespace stowly::city
