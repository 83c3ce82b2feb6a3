/*
 * Registers the two cell indices with the type builder, each under its own member name.
 */
#include "game/items/grid/CellAddress.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void CellAddress::Describe(engine::TypeBuilder<CellAddress>& type) {
    type.Field("wi", &CellAddress::wi);
    type.Field("hi", &CellAddress::hi);
}

} // namespace stowly
