#include "game/items/doors/Door.h"

namespace stowly {

void Door::Describe(engine::TypeBuilder<Door>& type) {
    type.Field("_currentState", &Door::_currentState);
}

} // namespace stowly
