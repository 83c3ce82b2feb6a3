/*
 * Registers the common pin as base; city pins add no fields.
 */
#include "game/maps/city/MapButtonBase.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::city {

void MapButtonBase::Describe(engine::TypeBuilder<MapButtonBase>& type) {
    type.Base<maps::PinButtonBase>();
}

} // namespace stowly::city
