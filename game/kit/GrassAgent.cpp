/*
 * Registers no fields; the base class keeps the instance list.
 */
#include "game/kit/GrassAgent.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void GrassAgent::Describe(engine::TypeBuilder<GrassAgent>& type) {
    (void)type;
}

} // namespace stowly
