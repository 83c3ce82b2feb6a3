/*
 * Registers the area's outline points with the type system as its single field.
 */
#include "game/characters/navigation/NavMeshArea.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void NavMeshArea::Describe(engine::TypeBuilder<NavMeshArea>& type) {
    type.Field("_points", &NavMeshArea::_points);
}

} // namespace stowly
