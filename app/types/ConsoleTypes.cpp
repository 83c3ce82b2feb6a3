#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"

namespace nookwise {

// The developer console and the game's own console windows.
void RegisterConsoleTypes() {}

} // namespace nookwise
