/*
 * Gives up the map object, then lets the base class dispose.
 */
#include "game/home/actions/BasePurchaseAction.h"

#include "game/maps/home/MapObject.h"

namespace stowly::home {

void BasePurchaseAction::Dispose() {
    _mapObject = {};
    BaseMapActionScript::Dispose();
}

} // namespace stowly::home
