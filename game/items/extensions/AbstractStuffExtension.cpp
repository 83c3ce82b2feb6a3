/*
 * Keeps hold of the item an extension belongs to, for BaseStuff to return.
 */
#include "game/items/extensions/AbstractStuffExtension.h"

#include "game/items/Stuff.h"

namespace stowly {

void AbstractStuffExtension::Init(Stuff& baseStuff) {
    _baseStuff = &baseStuff;
}

} // namespace stowly
