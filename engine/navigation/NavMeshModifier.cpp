/*
 * Registers the modifier's one setting with the type system under its field name.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/core/types/TypeBuilder.h"

namespace engine {

void NavMeshModifier::Describe(TypeBuilder<NavMeshModifier>& type) {
    type.Field("ignoreFromBuild", &NavMeshModifier::_ignoreFromBuild);
}

} // namespace engine
