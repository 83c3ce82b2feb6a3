/*
 * Registers the price numbers by their raw members, so the floor of 1 applies in Period() and not
 * to the stored period.
 */
#include "game/records/home/PinUnlockPriceSteps.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void PinUnlockPriceSteps::Describe(engine::TypeBuilder<PinUnlockPriceSteps>& type) {
    type.ReadsAsNewValue();
    type.Field("_priceStep", &PinUnlockPriceSteps::_priceStep);
    type.Field("_period", &PinUnlockPriceSteps::_period);
}

} // namespace stowly::home
