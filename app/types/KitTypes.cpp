#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"

namespace nookwise {

// The kit that the game's flow does not reach: ragdolls, batching, mesh text, grass and the spare screens.
void RegisterKitTypes() {}

} // namespace nookwise
