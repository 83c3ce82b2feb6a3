#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"

namespace nookwise {

// The home: zones, objects, skins, scripts and story.
void RegisterHomeTypes() {}

} // namespace nookwise
