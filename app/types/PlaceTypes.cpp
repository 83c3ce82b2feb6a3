#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"

namespace nookwise {

// The kinds of place and item beyond the grid shelf: stacks, hangers, rails, hooks, containers, doors, drawers,
// furniture items.
void RegisterPlaceTypes() {}

} // namespace nookwise
