/*
 * Describes the effect factory through its typed base, adding no fields.
 */
#include "game/pools/VfxFactory.h"

namespace stowly {

void VfxFactory::Describe(engine::TypeBuilder<VfxFactory>& type) {
    type.Base<TypedFactory<VfxFactory, VfxTyped>>();
}

} // namespace stowly
