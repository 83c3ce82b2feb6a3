/*
 * Registers the move marker's type, which adds no stored fields.
 */
#include "game/screens/hud/MoveHint.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void MoveHint::Describe(engine::TypeBuilder<MoveHint>& type) {
    type.Base<StuffMarker>();
}

} // namespace stowly
