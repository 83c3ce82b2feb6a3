#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"

namespace nookwise {

// The stages beyond box emptying: packing, furniture, finishes, furniture occupancy, pins and customisation.
void RegisterStageTypes() {}

} // namespace nookwise
