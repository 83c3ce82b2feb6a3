/*
 * Describes the tutorials' common base, which has no fields to register.
 */
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

void AbstractTutorial::Describe([[maybe_unused]] engine::TypeBuilder<AbstractTutorial>& type) {}

} // namespace stowly
