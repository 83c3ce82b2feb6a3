#include "game/level/Room.h"

namespace stowly {

void Room::Describe([[maybe_unused]] engine::TypeBuilder<Room>& type) {}

} // namespace stowly
