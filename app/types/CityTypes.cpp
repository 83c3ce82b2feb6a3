#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"

namespace nookwise {

// The city: its screen, orders, map, characters and the navigation that moves them.
void RegisterCityTypes() {}

} // namespace nookwise
